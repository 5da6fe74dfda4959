/*
 * Turns the words of a command line into checked HandoutOptions, or throws UsageError. The words
 * are first sorted into named values and plain words, without judging what the values mean. The
 * parser then settles the kind of handout, refuses options that belong to the other kind, and
 * converts the values. The earlier test for whether a handout is wanted at all uses the same name
 * list and the same name splitting, so both steps recognise the same options.
 */
#include "app/handout_options.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "documents/variant.h"

namespace app {

namespace {

// Each name here requires a value. Adding one makes split accept it and asksForHandout answer
// true, but parseHandoutOptions must still be taught to read it or refuse it.
const std::vector<std::string> ValueOptions{"--pdf",      "--worksheets", "--method",
                                            "--variants", "--vertices",   "--property"};

// A lone "-" is a plain word, while "-5" counts as an option because only the first character and
// the length are looked at.
bool isOption(const std::string& word) {
    return word.size() > 1 && word[0] == '-';
}

// Cuts at the first '=': "--pdf=a=b.pdf" gives "--pdf". Without one, find returns npos and substr
// keeps the whole word.
std::string nameOf(const std::string& word) {
    return word.substr(0, word.find('='));
}

// Being noreturn lets methodOf and propertyOf end with a call to it instead of a return.
[[noreturn]] void refuse(const std::string& message) {
    throw UsageError(message + " Справка: Project1 --help.");
}

// The whole text must be one decimal number that fits 64 bits. "12x", " 5", "+5" and the empty
// string all give nullopt, since from_chars skips no spaces and takes no plus sign.
std::optional<int64_t> integer(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The match is exact and case-sensitive, so "Prim" is refused.
paper::Methods methodOf(const std::string& text) {
    if (text == "prim")
        return paper::Methods::Prim;
    if (text == "kruskal")
        return paper::Methods::Kruskal;
    if (text == "both")
        return paper::Methods::Both;
    refuse("Неизвестный метод «" + text + "»: допустимы prim, kruskal и both.");
}

documents::Property propertyOf(const std::string& text) {
    if (text == "unique")
        return documents::Property::UniqueTree;
    if (text == "ties")
        return documents::Property::Ties;
    if (text == "disconnected")
        return documents::Property::Disconnected;
    refuse("Неизвестное свойство «" + text + "»: допустимы unique, ties и disconnected.");
}

void readVariants(const std::string& text, HandoutOptions& options) {
    // The search starts at index 1 so that a leading minus stays with the first number: "-3-5"
    // reads as -3 and 5 and is then refused by the range check. "1-30" splits at index 1 into 1
    // and 30, and "7" alone means 7 to 7.
    const size_t dash = text.find('-', 1);
    const auto first = integer(text.substr(0, dash));
    const auto last = dash == std::string::npos ? first : integer(text.substr(dash + 1));
    if (!first || !last)
        refuse("Номера вариантов «" + text + "» нужно записать как ПЕРВЫЙ-ПОСЛЕДНИЙ, например 1-30.");
    if (*first < 1 || *last > documents::MaxVariantNumber)
        refuse("Номера вариантов должны лежать от 1 до " + std::to_string(documents::MaxVariantNumber) + ".");
    if (*first > *last)
        refuse("Первый номер варианта больше последнего: «" + text + "».");
    // The earlier checks leave 1 <= first <= last, so this 64-bit difference cannot overflow. Both
    // ends count: 1-500 makes 500 variants and passes, 1-501 is refused.
    if (*last - *first + 1 > MaxVariantsAtOnce)
        refuse("За один раз можно сделать не больше " + std::to_string(MaxVariantsAtOnce) + " вариантов.");
    options.first = static_cast<uint32_t>(*first);
    options.last = static_cast<uint32_t>(*last);
}

// The options by name with their values, and the words that are no option, in order.
struct Words {
    std::map<std::string, std::string> values;
    std::vector<std::string> plain;
    // Set by --help or -h in any position; parseHandoutOptions then ignores the other fields.
    bool help = false;
};

Words split(const std::vector<std::string>& arguments) {
    Words words;
    // Index 0 is the program name.
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (!isOption(word)) {
            words.plain.push_back(word);
            continue;
        }
        const std::string name = nameOf(word);
        if (name == "--help" || name == "-h") {
            // The loop goes on after help, so an unknown or repeated option elsewhere on the line
            // is still refused.
            words.help = true;
            continue;
        }
        if (std::find(ValueOptions.begin(), ValueOptions.end(), name) == ValueOptions.end())
            refuse("Неизвестный параметр «" + name + "».");
        // The map would silently keep just the last value, so a repeated name is refused here,
        // whichever way it is spelled.
        if (words.values.count(name))
            refuse("Параметр " + name + " указан дважды.");
        std::string value;
        // "--method=both" takes the text after the '='; "--method both" takes the next word and
        // advances i so that it is not read again as a plain word. A following option is not
        // swallowed: "--pdf --method" leaves the value empty and is refused. A value that itself
        // starts with '-' therefore needs the '=' form.
        if (name.size() < word.size())
            value = word.substr(name.size() + 1);
        else if (i + 1 < arguments.size() && !isOption(arguments[i + 1]))
            value = arguments[++i];
        if (value.empty())
            refuse("После " + name + " нужно значение.");
        words.values[name] = value;
    }
    return words;
}

// `owner` is the option that `names` belong with; it appears only in the message. The first name
// found in the list is the one reported.
void onlyWith(const Words& words, const char* owner, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (words.values.count(name))
            refuse(std::string("Параметр ") + name + " относится только к " + owner + ".");
}

}  // namespace

bool asksForHandout(const std::vector<std::string>& arguments) {
    // The min keeps the start iterator within an empty vector, where there is no program name to
    // skip.
    return std::any_of(arguments.begin() + std::min<size_t>(1, arguments.size()), arguments.end(),
                       [](const std::string& word) {
                           const std::string name = nameOf(word);
                           return name == "--help" || name == "-h" ||
                                  std::find(ValueOptions.begin(), ValueOptions.end(), name) !=
                                      ValueOptions.end();
                       });
}

HandoutOptions parseHandoutOptions(const std::vector<std::string>& arguments) {
    const Words words = split(arguments);
    HandoutOptions options;
    // The default kind is Usage, so untouched options are the answer to a help request.
    if (words.help)
        return options;
    const bool pdf = words.values.count("--pdf") > 0, sheets = words.values.count("--worksheets") > 0;
    if (pdf && sheets)
        refuse("Укажите что-то одно: --pdf или --worksheets.");
    if (!pdf && !sheets)
        refuse(
            "Укажите, что сделать: --pdf ВЫХОД.pdf ФАЙЛ или --worksheets ВЫХОД.pdf --variants "
            "ПЕРВЫЙ-ПОСЛЕДНИЙ.");
    if (pdf) {
        // Options of the other kind are refused rather than ignored, so a mixed-up command line
        // produces no file.
        onlyWith(words, "--worksheets", {"--variants", "--vertices", "--property"});
        options.kind = HandoutOptions::Kind::Walkthrough;
        options.output = words.values.at("--pdf");
        if (words.values.count("--method"))
            options.methods = methodOf(words.values.at("--method"));
        if (words.plain.empty())
            refuse("Укажите файл графа (.ostov или .csv): Project1 --pdf ВЫХОД.pdf ФАЙЛ.");
        if (words.plain.size() > 1)
            refuse("Лишний аргумент «" + words.plain[1] + "»: разбор делается для одного файла.");
        options.input = words.plain.front();
        return options;
    }
    onlyWith(words, "--pdf", {"--method"});
    if (!words.plain.empty())
        refuse("Лишний аргумент «" + words.plain.front() + "»: рабочие листы делаются по номерам вариантов.");
    options.kind = HandoutOptions::Kind::Worksheets;
    options.output = words.values.at("--worksheets");
    if (!words.values.count("--variants"))
        refuse("Для --worksheets нужны номера вариантов: --variants ПЕРВЫЙ-ПОСЛЕДНИЙ.");
    readVariants(words.values.at("--variants"), options);
    if (words.values.count("--vertices")) {
        const auto n = integer(words.values.at("--vertices"));
        // The range is tested on the 64-bit value, before the cast below narrows it.
        if (!n || *n < 2 || *n > 10)
            refuse("Число вершин «" + words.values.at("--vertices") + "» должно быть целым от 2 до 10.");
        options.params.count = static_cast<int32_t>(*n);
    }
    if (words.values.count("--property"))
        options.params.property = propertyOf(words.values.at("--property"));
    // Asked only once the count and the property are both in place, so that they are judged
    // together. An empty string means no objection; otherwise the text becomes a UsageError before
    // any variant is made.
    const std::string problem = documents::variantProblem(options.params, options.first);
    if (!problem.empty())
        refuse(problem);
    return options;
}

// The defaults quoted in this text are set in HandoutOptions and its VariantParams, and the option
// names in ValueOptions, so a change there needs one here too.
std::string handoutUsage() {
    return "Использование:\n"
           "  Project1 [ФАЙЛ]\n"
           "      открыть окно программы (и в нём граф из файла .ostov или .csv)\n"
           "  Project1 --pdf ВЫХОД.pdf [--method prim|kruskal|both] ФАЙЛ\n"
           "      разбор по шагам графа из файла в PDF; по умолчанию метод Прима (prim)\n"
           "  Project1 --worksheets ВЫХОД.pdf --variants ПЕРВЫЙ-ПОСЛЕДНИЙ [--vertices N]\n"
           "           [--property unique|ties|disconnected]\n"
           "      рабочие листы: по одному на вариант, за ними ответы ко всем;\n"
           "      по умолчанию 6 вершин и единственный минимальный остов (unique)\n"
           "  Project1 --help\n"
           "      эта справка\n"
           "Окно для PDF не нужно. Коды возврата: 0 — готово; 1 — файл не удалось записать;\n"
           "2 — неверные параметры или файл графа.\n";
}

}  // namespace app
