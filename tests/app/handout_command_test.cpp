// The handout command line of the real program, started without a display: every refused command
// line with its message and status and no file left behind; the walkthrough of a graph file (own
// format and CSV) and a class set of worksheets read back from the PDF.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "../paper/pdf_tools.h"

namespace {

// What one run of the program left behind. The status stays -1 when the program cannot start, does
// not end in time or crashes; no row expects that value, so such a run cannot pass for a refusal
// or a success.
struct Outcome {
    int status = -1;
    QString out, err;
};

// Runs the program in `dir` with no display at all and a platform that would need one: only
// the program's own choice of the offscreen platform lets it start.
Outcome runProgram(const QString& dir, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Without WAYLAND_DISPLAY a Wayland client still tries the default socket in this folder, so
    // it is pointed at one that holds no socket.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
    process.setProcessEnvironment(env);
    // Relative names in the arguments, such as a.pdf or bad.ostov, resolve here, so what the
    // program writes lands where the test lists the files.
    process.setWorkingDirectory(dir);
    process.start(QStringLiteral(PROGRAM), arguments);
    Outcome run;
    // A program still running after 60 seconds is killed by the destructor of QProcess on return;
    // the caller sees status -1 and empty texts.
    if (!process.waitForFinished(60000))
        return run;
    // exitCode() is meaningful only after a normal exit, so a crash is turned into -1 rather than
    // compared as a number.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The program runs in a temporary folder, not in that of the tests, so EXAMPLES has to be an
// absolute path.
QString example(const char* name) {
    return QStringLiteral(EXAMPLES) + QLatin1Char('/') + QString::fromUtf8(name);
}

struct Refused {
    const char* name;
    QStringList arguments;  // "GRAPH" stands for a good graph file, "BAD" for a file of rubbish
    int status;
    const char* message;  // the whole line on standard error
};

// gtest finds this overload through the namespace of Refused and shows a failing row by its name
// instead of its bytes; it has to stay in the same namespace as the type.
void PrintTo(const Refused& r, std::ostream* out) {
    *out << r.name;
}

class RefusedCommand : public testing::TestWithParam<Refused> {};

// Lays out a rubbish graph file and a folder named like an output file, runs one refused command
// line there, and compares the status, the message and the folder's listing with what the row and
// the earlier listing say.
TEST_P(RefusedCommand, SaysWhyAndWritesNothing) {
    const Refused& r = GetParam();
    QTemporaryDir dir;
    QFile bad(dir.filePath(QStringLiteral("bad.ostov")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("rubbish\n");
    bad.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
    QStringList arguments;
    // Only the word GRAPH is replaced; other arguments pass unchanged, so bad.ostov and folder.pdf
    // name what was just laid out.
    for (const QString& a : r.arguments)
        arguments << (a == QLatin1String("GRAPH") ? example("02-ties.ostov") : a);
    // Taken after the set-up and before the run. Hidden entries count too, so a temporary file
    // with a leading dot would be noticed; entries are compared by name, not by content.
    const QStringList before =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const Outcome run = runProgram(dir.path(), arguments);
    EXPECT_EQ(run.status, r.status);
    // The message has to match a whole line, but other lines may stand beside it on standard
    // error, such as Qt's own warnings.
    EXPECT_TRUE(run.err.split(QLatin1Char('\n')).contains(QString::fromUtf8(r.message)))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

// Joined to the literal before it, hence the leading space. It ends the messages about the command
// line itself; those about a missing or unreadable graph file or about the place of the output go
// without it.
#define HELP " Справка: Project1 --help."
// Status 2 is for wrong parameters or a bad graph file, 1 for an output that cannot be saved.
// Several rows sit just past a limit: 1-501 asks for 501 variants where 500 are allowed, 0-3
// starts one below the first number, and 11 vertices is one above 10.
const Refused refused[] = {
    {"NothingToMake",
     {"--method", "prim", "GRAPH"},
     2,
     "Project1: Укажите, что сделать: --pdf ВЫХОД.pdf ФАЙЛ или --worksheets ВЫХОД.pdf --variants "
     "ПЕРВЫЙ-ПОСЛЕДНИЙ." HELP},
    {"BothKinds",
     {"--pdf", "a.pdf", "--worksheets", "b.pdf", "--variants", "1-2"},
     2,
     "Project1: Укажите что-то одно: --pdf или --worksheets." HELP},
    {"UnknownOption",
     {"--pdf", "a.pdf", "--colour", "red", "GRAPH"},
     2,
     "Project1: Неизвестный параметр «--colour»." HELP},
    {"NoValue", {"GRAPH", "--pdf"}, 2, "Project1: После --pdf нужно значение." HELP},
    {"OptionAsValue",
     {"--pdf", "--method", "prim", "GRAPH"},
     2,
     "Project1: После --pdf нужно значение." HELP},
    {"Twice", {"--pdf", "a.pdf", "--pdf=b.pdf", "GRAPH"}, 2, "Project1: Параметр --pdf указан дважды." HELP},
    {"UnknownMethod",
     {"--pdf", "a.pdf", "--method", "dijkstra", "GRAPH"},
     2,
     "Project1: Неизвестный метод «dijkstra»: допустимы prim, kruskal и both." HELP},
    {"NoGraphFile",
     {"--pdf", "a.pdf"},
     2,
     "Project1: Укажите файл графа (.ostov или .csv): Project1 --pdf ВЫХОД.pdf ФАЙЛ." HELP},
    {"TwoGraphFiles",
     {"--pdf", "a.pdf", "GRAPH", "second.ostov"},
     2,
     "Project1: Лишний аргумент «second.ostov»: разбор делается для одного файла." HELP},
    {"VariantsForWalkthrough",
     {"--pdf", "a.pdf", "--variants", "1-2", "GRAPH"},
     2,
     "Project1: Параметр --variants относится только к --worksheets." HELP},
    {"MethodForWorksheets",
     {"--worksheets", "a.pdf", "--variants", "1-2", "--method", "both"},
     2,
     "Project1: Параметр --method относится только к --pdf." HELP},
    {"NoVariants",
     {"--worksheets", "a.pdf"},
     2,
     "Project1: Для --worksheets нужны номера вариантов: --variants ПЕРВЫЙ-ПОСЛЕДНИЙ." HELP},
    {"VariantsNotNumbers",
     {"--worksheets", "a.pdf", "--variants", "one-two"},
     2,
     "Project1: Номера вариантов «one-two» нужно записать как ПЕРВЫЙ-ПОСЛЕДНИЙ, например 1-30." HELP},
    {"VariantsBackwards",
     {"--worksheets", "a.pdf", "--variants=5-3"},
     2,
     "Project1: Первый номер варианта больше последнего: «5-3»." HELP},
    {"VariantZero",
     {"--worksheets", "a.pdf", "--variants", "0-3"},
     2,
     "Project1: Номера вариантов должны лежать от 1 до 999999." HELP},
    {"TooManyVariants",
     {"--worksheets", "a.pdf", "--variants", "1-501"},
     2,
     "Project1: За один раз можно сделать не больше 500 вариантов." HELP},
    {"ElevenVertices",
     {"--worksheets", "a.pdf", "--variants", "1-2", "--vertices", "11"},
     2,
     "Project1: Число вершин «11» должно быть целым от 2 до 10." HELP},
    {"TiesOnTwoVertices",
     {"--worksheets", "a.pdf", "--variants", "1-2", "--vertices", "2", "--property", "ties"},
     2,
     "Project1: Для задания с несколькими минимальными деревьями нужно от 3 до 10 вершин." HELP},
    {"UnknownProperty",
     {"--worksheets", "a.pdf", "--variants", "1-2", "--property", "many"},
     2,
     "Project1: Неизвестное свойство «many»: допустимы unique, ties и disconnected." HELP},
    {"MissingGraphFile", {"--pdf", "a.pdf", "missing.ostov"}, 2, "Project1: Файл «missing.ostov» не найден."},
    {"RubbishGraphFile",
     {"--pdf", "a.pdf", "bad.ostov"},
     2,
     "Project1: Файл «bad.ostov», строка 1: это не файл графа: первая строка должна быть «ОСТОВ 1»."},
    {"OutputIsAFolder",
     {"--pdf", "folder.pdf", "GRAPH"},
     1,
     "Project1: Файл «folder.pdf» не сохранён: на этом месте папка."},
    {"OutputFolderMissing",
     {"--worksheets", "none/a.pdf", "--variants", "1-2"},
     1,
     "Project1: Файл «none/a.pdf» не сохранён: нет такой папки."},
};
INSTANTIATE_TEST_SUITE_P(CommandLines, RefusedCommand, testing::ValuesIn(refused),
                         [](const testing::TestParamInfo<Refused>& info) {
                             // The name becomes the end of the test's name, as in
                             // SaysWhyAndWritesNothing/NoValue. gtest accepts only letters, digits
                             // and underscores there and wants each name once per suite.
                             return std::string(info.param.name);
                         });

// Help is the reverse of a refusal: status 0, the text on standard output and nothing on standard
// error.
TEST(HandoutCommand, HelpPrintsTheUsage) {
    QTemporaryDir dir;
    const Outcome run = runProgram(dir.path(), {QStringLiteral("--help")});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Использование:\n"))) << run.out.toStdString();
    for (const char* part :
         {"--pdf ВЫХОД.pdf [--method prim|kruskal|both] ФАЙЛ", "--variants ПЕРВЫЙ-ПОСЛЕДНИЙ",
          "[--property unique|ties|disconnected]", "2 — неверные параметры или файл графа"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(part))) << part;
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

struct Made {
    const char* name;
    QStringList arguments;
    QStringList inOrder;  // texts found in this order in the PDF
};

void PrintTo(const Made& m, std::ostream* out) {
    *out << m.name;
}

class MadeHandout : public testing::TestWithParam<Made> {};

// Runs one command line that must succeed, then reads the PDF back and looks for the row's texts
// one after another. Each row has to name its output out.pdf, since that is the file opened here.
TEST_P(MadeHandout, WritesTheWholePdfWithoutADisplay) {
    const Made& m = GetParam();
    QTemporaryDir dir;
    // Written for every row, though one alone reads it, so the closing list of files is the same
    // for all.
    QFile csv(dir.filePath(QStringLiteral("triangle.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    // A symmetric table: edge 1–2 weighs 1, edge 2–3 weighs 2 and edge 1–3 weighs 3. Kruskal takes
    // the first two and drops the third, which would close a cycle, giving the 2 edges and weight
    // 3 that CsvTriangleKruskal expects.
    csv.write("-;1;3\n1;-;2\n3;2;-\n");
    csv.close();
    const Outcome run = runProgram(dir.path(), m.arguments);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    EXPECT_GT(papertest::pdfPages(pdf), 0);
    // The page text and each expected text go through the same squeezed(), so both are compared in
    // one form.
    const QString text = papertest::squeezed(papertest::pdfText(pdf));
    qsizetype at = 0;
    for (const QString& part : m.inOrder) {
        const qsizetype found = text.indexOf(papertest::squeezed(part), at);
        ASSERT_GE(found, 0) << part.toStdString();
        // The next search starts one past this find, so a repeated text needs a further
        // occurrence: after a find at 40 it starts at 41, and the second «Вариант 4» of
        // ThreeVariants cannot be met by the first.
        at = found + 1;
    }
    // Only the PDF is left in the folder: no temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*")}, QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("out.pdf"), QStringLiteral("triangle.csv")}));
}

// ThreeVariants lists the sheets 4, 5 and 6 before the answers 4, 5 and 6, so answers placed
// straight after each sheet would fail. The rows also cover both spellings of a value, "--method
// both" and "--method=kruskal".
const Made made[] = {
    {"TiesBothMethods",
     {"--pdf", "out.pdf", "--method", "both", QStringLiteral(EXAMPLES) + "/02-ties.ostov"},
     {"Разбор построения минимального остова", "Алгоритм Прима, начало в вершине 1", "Алгоритм Краскала",
      "Итог"}},
    {"CsvTriangleKruskal",
     {"--pdf", "out.pdf", "--method=kruskal", "triangle.csv"},
     {"Алгоритм Краскала", "Ребро 1–2 (вес 1)", "Ребро 2–3 (вес 2)", "Минимальный остов: 2 ребра, вес 3."}},
    {"ThreeVariants",
     {"--worksheets", "out.pdf", "--variants", "4-6", "--vertices", "5", "--property", "disconnected"},
     {"Рабочий лист", "Вариант 4", "Рабочий лист", "Вариант 5", "Рабочий лист", "Вариант 6",
      "Ответы к рабочему листу", "Вариант 4", "Ответы к рабочему листу", "Вариант 5",
      "Ответы к рабочему листу", "Вариант 6"}},
};
INSTANTIATE_TEST_SUITE_P(CommandLines, MadeHandout, testing::ValuesIn(made),
                         [](const testing::TestParamInfo<Made>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
