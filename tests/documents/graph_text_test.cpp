// The program's own graph format: what a file holds after reading, the exact text written, and a
// table of refused files with their exact messages.
#include "documents/graph_text.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/file_error.h"
#include "graph/graph_state.h"

namespace {

using namespace std::string_literals;
using documents::GraphDocument;
using documents::parseGraphText;

// Keeps the expected matrices below narrow enough to read as tables.
constexpr int32_t N = graph::NoEdge;

// Besides the plain fields this covers two spellings of numbers: $A is hexadecimal 10, and 007 is
// decimal 7 in spite of its leading zeros. Repeated note lines are joined with a line break.
TEST(GraphText, ReadsTitleNoteCountWeightsAndPositions) {
    const GraphDocument d = parseGraphText(
        "ОСТОВ 1\n"
        "Название: Треугольник\n"
        "Заметка: первая строка\n"
        "Заметка: вторая строка\n"
        "Вершин: 3\n"
        "Веса:\n"
        "- 5 $A\n"
        "5 - -2\n"
        "10 -2 007\n"
        "Положения:\n"
        "0 0\n"
        "567 284\n"
        "100 50\n",
        "t.ostov");
    EXPECT_EQ(d.title, "Треугольник");
    EXPECT_EQ(d.note, "первая строка\nвторая строка");
    EXPECT_EQ(d.count, 3);
    // Index 0 is padding in both directions because vertices count from 1.
    const int32_t expected[4][4] = {{}, {0, N, 5, 10}, {0, 5, N, -2}, {0, 10, -2, 7}};
    for (int c = 1; c <= 3; ++c) {
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(d.weights[c][r], expected[c][r]) << "cell " << c << "," << r;
        }
    }
    // The optional is dereferenced next, which is undefined when it is empty, so this check has to
    // end the test.
    ASSERT_TRUE(d.positions.has_value());
    EXPECT_EQ((*d.positions)[1], (documents::VertexPosition{0, 0}));
    // The far corner of the picture is a valid point: both limits are inclusive.
    EXPECT_EQ((*d.positions)[2], (documents::VertexPosition{567, 284}));
    EXPECT_EQ((*d.positions)[3], (documents::VertexPosition{100, 50}));
    EXPECT_FALSE(d.variant.has_value());
}

TEST(GraphText, TheHalfRightOfTheDiagonalCountsAndIsMirrored) {
    // Row r lists cells (1, r) .. (n, r); the cells right of the diagonal win over their mirrors.
    const GraphDocument d = parseGraphText("ОСТОВ 1\nВершин: 3\nВеса:\n1 2 3\n4 5 6\n7 8 9\n", "m.ostov");
    // The 4, 7 and 8 left of the diagonal are gone: 2 replaces 4, 3 replaces 7 and 6 replaces 8.
    // The diagonal keeps 1, 5 and 9.
    const int32_t expected[4][4] = {{}, {0, 1, 2, 3}, {0, 2, 5, 6}, {0, 3, 6, 9}};
    for (int c = 1; c <= 3; ++c) {
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(d.weights[c][r], expected[c][r]) << "cell " << c << "," << r;
        }
    }
}

// The count stands before the title here, so the header lines are not tied to one order. Spaces
// around keys and values are dropped, a tab separates weights as a space does, and comments or
// blank lines may stand even between the rows of the matrix.
TEST(GraphText, ToleratesByteOrderMarkCrLfCommentsBlankLinesAndHeaderOrder) {
    const GraphDocument d = parseGraphText(
        "\xEF\xBB\xBFОСТОВ 1\r\n# комментарий\r\n\r\nВершин:   2  \r\n  Название:  Пара  \r\nВеса:\r\n"
        "  - 4\r\n\r\n# между строками\r\n4\t-\r\n",
        "w.ostov");
    EXPECT_EQ(d.title, "Пара");
    EXPECT_EQ(d.count, 2);
    EXPECT_EQ(d.weights[1][2], 4);
    EXPECT_EQ(d.weights[2][1], 4);
    EXPECT_EQ(d.weights[1][1], N);
    EXPECT_FALSE(d.positions.has_value());
}

TEST(GraphText, ReadsTheVariantLine) {
    const GraphDocument d = parseGraphText(
        "ОСТОВ 1\nВариант: 42, веса от -5 до 30, плотность 70 %, несколько деревьев\nВершин: 4\nВеса:\n"
        "- 1 - -\n1 - 1 -\n- 1 - 1\n- - 1 -\n",
        "v.ostov");
    ASSERT_TRUE(d.variant.has_value());
    EXPECT_EQ(d.variant->number, 42u);
    // The variant line itself holds no vertex count; it comes from the count line, which in this
    // text follows it.
    EXPECT_EQ(d.variant->params.count, 4);
    EXPECT_EQ(d.variant->params.minWeight, -5);
    EXPECT_EQ(d.variant->params.maxWeight, 30);
    EXPECT_EQ(d.variant->params.density, 70);
    EXPECT_EQ(d.variant->params.property, documents::Property::Ties);
}

TEST(GraphText, WritesTheExactText) {
    GraphDocument d;
    d.title = "Пример";
    // The empty middle line must survive: it is written as a bare key with no trailing space and
    // read back as an empty line of the note.
    d.note = "раз\n\nтри";
    d.count = 3;
    // Symmetric on purpose, since reading mirrors the right half. The 0 and the missing edges
    // appear together to show that they are written differently.
    const int32_t w[4][4] = {{}, {0, N, 12, -3}, {0, 12, N, N}, {0, -3, N, 0}};
    for (int c = 1; c <= 3; ++c) {
        for (int r = 1; r <= 3; ++r) {
            d.weights[c][r] = w[c][r];
        }
    }
    // The optional needs a value before its elements can be assigned through it.
    d.positions = documents::Positions{};
    (*d.positions)[1] = {10, 20};
    (*d.positions)[2] = {30, 40};
    (*d.positions)[3] = {567, 0};
    // The variant's count repeats d.count. The text states the count once and the reader copies it
    // into the variant, so two different numbers would not survive the round trip.
    d.variant = documents::VariantInfo{{3, -9, 15, 100, documents::Property::UniqueTree}, 7};
    const std::string text = documents::formatGraphText(d);
    // Weights are padded on the left to two characters, the width of 12 and -3, so that columns
    // line up. Positions are not padded.
    EXPECT_EQ(text,
              "ОСТОВ 1\n"
              "Название: Пример\n"
              "Заметка: раз\n"
              "Заметка:\n"
              "Заметка: три\n"
              "Вариант: 7, веса от -9 до 15, плотность 100 %, единственное дерево\n"
              "Вершин: 3\n"
              "Веса:\n"
              " - 12 -3\n"
              "12  -  -\n"
              "-3  -  0\n"
              "Положения:\n"
              "10 20\n"
              "30 40\n"
              "567 0\n");
    // Reading the text back has to restore the whole document, including the optional positions
    // and variant.
    EXPECT_EQ(parseGraphText(text, "x.ostov"), d);
}

TEST(GraphText, AFileOfOneMebibyteReadsAndOneByteMoreDoesNot) {
    std::string text = "ОСТОВ 1\nВершин: 1\nВеса:\n-\n";
    // size() counts bytes, not letters, and the Cyrillic ones take two each. The padding brings
    // the text to exactly 1048576 bytes, and as blank lines it does not change the graph.
    std::string exact = text + std::string(1024 * 1024 - text.size(), '\n');
    EXPECT_EQ(parseGraphText(exact, "big.ostov").count, 1);
    try {
        // One more line break is harmless as content, so the refusal can come from the size alone.
        parseGraphText(exact + "\n", "big.ostov");
        FAIL() << "accepted a file over 1 MiB";
    } catch (const documents::FileError& e) {
        EXPECT_EQ(e.message(),
                  "Файл «big.ostov» больше 1 МиБ (1048577 байт); файл графа не бывает так велик.");
    }
}

struct BadFile {
    const char* name;
    // A std::string rather than a C string, because one case holds a NUL in the middle.
    std::string text;
    const char* message;
    // Zero when the fault belongs to the file as a whole, such as an empty file or a missing
    // weights section; the message then names no line.
    int line;
};

const std::string Head = "ОСТОВ 1\nВершин: 3\nВеса:\n";

const BadFile badFiles[] = {
    {"Empty", "", "Файл «f.ostov» пуст.", 0},
    {"OtherFormat", "graph 1\n",
     "Файл «f.ostov», строка 1: это не файл графа: первая строка должна быть «ОСТОВ 1».", 1},
    {"NoVersion", "ОСТОВ\n", "Файл «f.ostov», строка 1: первая строка должна быть «ОСТОВ 1», а не «ОСТОВ».",
     1},
    {"UnknownVersion", "ОСТОВ 2\nВершин: 1\nВеса:\n-\n",
     "Файл «f.ostov», строка 1: версия формата «2» неизвестна; программа читает версию 1.", 1},
    {"CommentBeforeFormatLine", "# граф\nОСТОВ 1\n",
     "Файл «f.ostov», строка 1: это не файл графа: первая строка должна быть «ОСТОВ 1».", 1},
    {"BadUtf8", "ОСТОВ 1\nНазвание: \xC3\x28\n", "Файл «f.ostov», строка 2: текст не в кодировке UTF-8.", 2},
    {"OverlongUtf8", "ОСТОВ 1\nНазвание: \xC0\xAF\n", "Файл «f.ostov», строка 2: текст не в кодировке UTF-8.",
     2},
    {"SurrogateUtf8", "ОСТОВ 1\n\nЗаметка: \xED\xA0\x80\n",
     "Файл «f.ostov», строка 3: текст не в кодировке UTF-8.", 3},
    {"CutUtf8AtEnd", "ОСТОВ 1\n\xD0", "Файл «f.ostov», строка 2: текст не в кодировке UTF-8.", 2},
    {"NulCharacter", "ОСТОВ 1\nНазвание: a\0b\n"s,
     "Файл «f.ostov», строка 2: недопустимый управляющий символ с кодом 0.", 2},
    {"CountTooLarge", "ОСТОВ 1\nВершин: 11\n",
     "Файл «f.ostov», строка 2: число вершин должно быть от 1 до 10, а не 11.", 2},
    {"CountZero", "ОСТОВ 1\nВершин: 0\n",
     "Файл «f.ostov», строка 2: число вершин должно быть от 1 до 10, а не 0.", 2},
    {"CountNegativeHex", "ОСТОВ 1\nВершин: -$1\n",
     "Файл «f.ostov», строка 2: число вершин должно быть от 1 до 10, а не -1.", 2},
    {"CountNotANumber", "ОСТОВ 1\nВершин: пять\n",
     "Файл «f.ostov», строка 2: число вершин «пять» не является целым числом.", 2},
    {"CountTwice", "ОСТОВ 1\nВершин: 2\nВершин: 3\n",
     "Файл «f.ostov», строка 3: «Вершин» уже указано в строке 2.", 3},
    {"TitleTwice", "ОСТОВ 1\nНазвание: а\n\nНазвание: б\n",
     "Файл «f.ostov», строка 4: «Название» уже указано в строке 2.", 4},
    {"NoCountBeforeWeights", "ОСТОВ 1\nВеса:\n",
     "Файл «f.ostov», строка 2: перед «Веса:» должно стоять число вершин, например «Вершин: 5».", 2},
    {"NoWeights", "ОСТОВ 1\nВершин: 2\n",
     "Файл «f.ostov»: нет строки «Веса:», за которой идёт матрица весов.", 0},
    {"UnknownLine", "ОСТОВ 1\nВершин: 2\nЦвет: синий\n",
     "Файл «f.ostov», строка 3: непонятная строка «Цвет: синий».", 3},
    {"LongUnknownLineIsCut", "ОСТОВ 1\n" + std::string(50, 'z') + "\n",
     "Файл «f.ostov», строка 2: непонятная строка «zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz…».", 2},
    {"ShortRow", "ОСТОВ 1\nВершин: 5\nВеса:\n- - - - -\n- - - - -\n- - - - -\n- - - -\n",
     "Файл «f.ostov», строка 7: ожидалось 5 весов, найдено 4.", 7},
    {"LongRow", Head + "- - -\n- - - -\n", "Файл «f.ostov», строка 5: ожидалось 3 веса, найдено 4.", 5},
    {"OneWeightExpected", "ОСТОВ 1\nВершин: 1\nВеса:\n- -\n",
     "Файл «f.ostov», строка 4: ожидался 1 вес, найдено 2.", 4},
    {"OneWeightFound", "ОСТОВ 1\nВершин: 2\nВеса:\n-\n",
     "Файл «f.ostov», строка 4: ожидалось 2 веса, найден 1.", 4},
    {"TooFewRows", Head + "- - -\n- - -\n",
     "Файл «f.ostov», строка 3: после неё ожидалось 3 строки весов, найдено 2.", 3},
    {"KeyInsteadOfRow", Head + "- - -\nПоложения:\n",
     "Файл «f.ostov», строка 3: после неё ожидалось 3 строки весов, найдено 1.", 3},
    {"WeightNotInteger", Head + "- - -\n- 1.5 -\n- - -\n",
     "Файл «f.ostov», строка 5: вес «1.5» в столбце 2 не является целым числом.", 5},
    {"WeightBelowDiagonalChecked", Head + "- - -\n- - -\nabc - -\n",
     "Файл «f.ostov», строка 6: вес «abc» в столбце 1 не является целым числом.", 6},
    {"WeightOutOfRange", Head + "- 2147483648 -\n- - -\n- - -\n",
     "Файл «f.ostov», строка 4: вес «2147483648» в столбце 2 не является целым числом.", 4},
    {"DashWithSign", Head + "- +- -\n- - -\n- - -\n",
     "Файл «f.ostov», строка 4: вес «+-» в столбце 2 не является целым числом.", 4},
    {"ExtraLineAfterWeights", Head + "- - -\n- - -\n- - -\n1 2 3\n",
     "Файл «f.ostov», строка 7: лишняя строка «1 2 3» после матрицы весов.", 7},
    {"PositionOffPicture", Head + "- - -\n- - -\n- - -\nПоложения:\n0 0\n568 10\n1 1\n",
     "Файл «f.ostov», строка 9: точка (568, 10) вне рисунка: x от 0 до 567, y от 0 до 284.", 9},
    {"PositionNegative", Head + "- - -\n- - -\n- - -\nПоложения:\n0 -1\n",
     "Файл «f.ostov», строка 8: точка (0, -1) вне рисунка: x от 0 до 567, y от 0 до 284.", 8},
    {"PositionOneNumber", Head + "- - -\n- - -\n- - -\nПоложения:\n5\n",
     "Файл «f.ostov», строка 8: ожидалось 2 числа, x и y, найден 1.", 8},
    {"PositionNotANumber", Head + "- - -\n- - -\n- - -\nПоложения:\n5 y\n",
     "Файл «f.ostov», строка 8: координата «y» не является целым числом.", 8},
    {"TooFewPositions", Head + "- - -\n- - -\n- - -\nПоложения:\n1 1\n",
     "Файл «f.ostov», строка 7: после неё ожидалось 3 строки положений, найдено 1.", 7},
    {"MalformedVariant", "ОСТОВ 1\nВариант: 3\n",
     "Файл «f.ostov», строка 2: вариант записан не так; ожидалось, например, «Вариант: 17, веса от 1 до 20, "
     "плотность 50 %, единственное дерево».",
     2},
    {"VariantOutOfRange",
     "ОСТОВ 1\nВариант: 0, веса от 1 до 20, плотность 50 %, несвязный граф\nВершин: 3\nВеса:\n",
     "Файл «f.ostov», строка 2: номер варианта должен быть от 1 до 999999.", 2},
    {"VariantTiesOnTwoVertices",
     "ОСТОВ 1\nВершин: 2\nВариант: 5, веса от 1 до 20, плотность 50 %, несколько деревьев\nВеса:\n",
     "Файл «f.ostov», строка 3: для задания с несколькими минимальными деревьями нужно от 3 до 10 вершин.",
     3},
};

class GraphTextRefuses : public testing::TestWithParam<BadFile> {};

TEST_P(GraphTextRefuses, WithItsMessage) {
    const BadFile& bad = GetParam();
    try {
        // The name is used for the messages; the text comes from memory and no such file is
        // needed.
        parseGraphText(bad.text, "f.ostov");
        // Runs when nothing was thrown. An exception of another type is not caught here, and
        // GoogleTest reports it as a failure.
        FAIL() << "accepted";
    } catch (const documents::FileError& e) {
        EXPECT_EQ(e.message(), bad.message);
        // Checked apart from the message, so the number that callers get from the error cannot
        // drift from the one in the text.
        EXPECT_EQ(e.line(), bad.line);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, GraphTextRefuses, testing::ValuesIn(badFiles),
                         [](const testing::TestParamInfo<BadFile>& info) {
                             // The case name becomes part of the test's name, so it must be unique
                             // in the table and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
