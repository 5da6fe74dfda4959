// The save and load steps: exact bytes, mirroring, plain texts, partial states after failures.
#include "graph/exchange_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/errors.h"
#include "test_helpers.h"

namespace {

using graph::EConvertError;
using graph::EInOutError;
using graph::GraphState;
using graph_test::fileBytes;
using graph_test::MemoryGrid;
using graph_test::recordBytes;
using graph_test::ScratchDir;

// Saves a grid of cell texts as 4-byte little-endian records and loads it back, checking file,
// grid and state after success and failure. A save walks i, then j, from 1 to NodeCount: it copies
// cell (j, i) over cell (i, j) when j > i, converts the cell and writes its record, so a failure
// leaves the copies and records made so far. A load reads in the same order into WeightMatrix and
// the cells, showing 999 as a dash. Cells are addressed by column, then row. Cases looped within a
// test reuse the fixture's file, state and grid.
class ExchangeFile : public testing::Test {
protected:
    // Every cell (c, r) of the n x n square gets the text c * 10 + r, so each cell is told apart.
    void numberCells(int n) {
        for (int c = 1; c <= n; ++c) {
            for (int r = 1; r <= n; ++r) {
                grid.setCellText(c, r, std::to_string(c * 10 + r));
            }
        }
    }
    void dashCells(int n) {
        for (int c = 1; c <= n; ++c) {
            for (int r = 1; r <= n; ++r) {
                grid.setCellText(c, r, "-");
            }
        }
    }

    // Declared first because path is built from it during member initialization.
    ScratchDir dir;
    std::string path = dir.file("in.krs");
    GraphState state;
    MemoryGrid grid;
};

TEST_F(ExchangeFile, SavesTheTwoVertexExampleByteForByte) {
    state.NodeCount = 2;
    grid.setCellText(1, 1, "-");
    grid.setCellText(2, 2, "-");
    // Column 2, row 1 lies above the diagonal. Cell (1, 2) is left unset because the save fills it
    // from here.
    grid.setCellText(2, 1, "7");
    saveMatrix(state, grid, path);

    // 999 is 0x3E7, stored low byte first as E7 03 00 00.
    const std::vector<uint8_t> expected = {0xE7, 0x03, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00,
                                           0x07, 0x00, 0x00, 0x00, 0xE7, 0x03, 0x00, 0x00};
    EXPECT_EQ(fileBytes(path), expected);
    EXPECT_EQ(grid.cellText(1, 2), "7");
    EXPECT_EQ(state.WeightMatrix, graph::Matrix{});  // only the load fills it

    loadMatrix(state, grid, path);
    EXPECT_EQ(state.WeightMatrix[1][1], 999);
    EXPECT_EQ(state.WeightMatrix[1][2], 7);
    EXPECT_EQ(state.WeightMatrix[2][1], 7);
    EXPECT_EQ(state.WeightMatrix[2][2], 999);
    EXPECT_EQ(grid.cellText(1, 1), "-");
    EXPECT_EQ(grid.cellText(2, 2), "-");
}

TEST_F(ExchangeFile, AllDashesGiveNoEdgeRecordsOfEverySize) {
    for (const int n : {1, 4, 10}) {
        SCOPED_TRACE(n);
        // A fresh state and grid keep the values of the previous size from passing as results of
        // this one.
        state = GraphState{};
        grid.cells.clear();
        state.NodeCount = n;
        dashCells(n);
        saveMatrix(state, grid, path);
        EXPECT_EQ(fileBytes(path), recordBytes(std::vector<int32_t>(n * n, 999)));
        EXPECT_EQ(fileBytes(path).size(), static_cast<size_t>(4 * n * n));

        loadMatrix(state, grid, path);
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j) {
                EXPECT_EQ(state.WeightMatrix[i][j], 999);
                EXPECT_EQ(grid.cellText(i, j), "-");
            }
        }
    }
}

TEST_F(ExchangeFile, RecordsRunColumnByColumnAndTheUpperHalfWins) {
    state.NodeCount = 3;
    numberCells(3);
    grid.setCellText(1, 2, "letters");  // below the diagonal: replaced before it is ever converted
    saveMatrix(state, grid, path);
    // [i][j] comes from cell (i, j) after it took the text of (j, i) whenever j > i.
    EXPECT_EQ(fileBytes(path), recordBytes({11, 21, 31, 21, 22, 32, 31, 32, 33}));
    EXPECT_EQ(grid.cellText(1, 2), "21");
    EXPECT_EQ(grid.cellText(2, 3), "32");
    EXPECT_EQ(grid.cellText(3, 2), "32");
    EXPECT_EQ(state.CellValue, 33);
}

TEST_F(ExchangeFile, ConflictingHalvesTakeTheUpperText) {
    state.NodeCount = 2;
    dashCells(2);
    grid.setCellText(2, 1, "5");
    grid.setCellText(1, 2, "7");
    saveMatrix(state, grid, path);
    // Cell (2, 1) is above the diagonal, so its 5 replaces the 7 before (1, 2) is converted, and
    // the 7 never reaches the file.
    EXPECT_EQ(grid.cellText(1, 2), "5");
    EXPECT_EQ(grid.cellText(2, 1), "5");
    EXPECT_EQ(fileBytes(path), recordBytes({999, 5, 5, 999}));
}

TEST_F(ExchangeFile, TypedFormsBecomePlainAfterTheTrip) {
    // A single vertex has no mirror cell, so each text is converted as typed. -$80000000 negates
    // to itself in 32 bits, and $3E7 is 3 * 256 + 14 * 16 + 7 = 999, so it comes back as a dash
    // just as a typed 999 does.
    const struct {
        const char* typed;
        const char* shown;
        int32_t value;
    } cases[] = {
        {"999", "-", 999},
        {"007", "7", 7},
        {"$1F", "31", 31},
        {"+5", "5", 5},
        {" 12", "12", 12},
        {"-0", "0", 0},
        {"-$80000000", "-2147483648", -2147483647 - 1},
        {"0", "0", 0},
        {"-", "-", 999},
        {"$3E7", "-", 999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        state.NodeCount = 1;
        grid.setCellText(1, 1, c.typed);
        saveMatrix(state, grid, path);
        EXPECT_EQ(fileBytes(path), recordBytes({c.value}));
        loadMatrix(state, grid, path);
        EXPECT_EQ(grid.cellText(1, 1), c.shown);
        EXPECT_EQ(state.WeightMatrix[1][1], c.value);
        EXPECT_EQ(state.CellValue, c.value);
    }
}

TEST_F(ExchangeFile, FailedConversionLeavesTheMirroredCellsAndEarlierRecords) {
    state.NodeCount = 3;
    numberCells(3);
    grid.setCellText(3, 1, "abc");  // above the diagonal: reaches (1, 3) and fails there
    state.WeightMatrix[1][1] = 5;
    state.TreeMatrix[1][2] = 6;
    const GraphState before = state;
    MemoryGrid expected = grid;
    // Mirroring goes one cell at a time: (1, 2) has taken 21 and (1, 3) has taken abc when the
    // conversion fails. Cell (2, 3) keeps its 23 because the walk does not get that far.
    expected.setCellText(1, 2, "21");
    expected.setCellText(1, 3, "abc");

    try {
        saveMatrix(state, grid, path);
        FAIL() << "the save succeeded";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
    EXPECT_EQ(grid.cells, expected.cells);
    // Only [1][1] and [1][2] were converted before the failure, so the file ends after 8 bytes.
    EXPECT_EQ(fileBytes(path), recordBytes({11, 21}));
    EXPECT_EQ(state.WeightMatrix, before.WeightMatrix);
    EXPECT_EQ(state.TreeMatrix, before.TreeMatrix);
}

TEST_F(ExchangeFile, RefusedCellTextsAreQuotedAsTheyStand) {
    // The records follow the walking order: a bad cell (2, 1) is copied to (1, 2) and fails there
    // as the second record, while (2, 2) fails as the fourth. Only a bare dash stands for no edge;
    // with a space on either side it goes to the integer conversion and is refused.
    const struct {
        const char* name;
        int column;
        int row;
        std::string text;
        std::vector<int32_t> recordsBefore;
    } cases[] = {
        {"empty diagonal cell", 1, 1, "", {}},
        {"empty upper cell", 2, 1, "", {999}},
        {"dash with a space after", 2, 2, "- ", {999, 999, 999}},
        {"dash with a space before", 2, 2, " -", {999, 999, 999}},
        {"Cyrillic text", 1, 1, "\xD0\xBF\xD1\x8F\xD1\x82\xD1\x8C", {}},  // "пять"
        {"out of range", 2, 1, "2147483648", {999}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state.NodeCount = 2;
        dashCells(2);
        grid.setCellText(c.column, c.row, c.text);
        try {
            saveMatrix(state, grid, path);
            ADD_FAILURE() << "the save succeeded";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + c.text + "' is not a valid integer value");
        }
        // A save must empty the file before it converts anything, otherwise the three records of
        // an earlier case would still be here when none are expected.
        EXPECT_EQ(fileBytes(path), recordBytes(c.recordsBefore));
    }
}

TEST_F(ExchangeFile, EmptyLowerCellTakesItsMirrorFirst) {
    state.NodeCount = 2;
    dashCells(2);
    // The copy comes before the conversion, so this empty text is already replaced by 4 when (1,
    // 2) is converted.
    grid.setCellText(1, 2, "");
    grid.setCellText(2, 1, "4");
    saveMatrix(state, grid, path);
    EXPECT_EQ(fileBytes(path), recordBytes({999, 4, 4, 999}));
}

TEST_F(ExchangeFile, CountZeroOrBelowEmptiesTheFileAndTouchesNothing) {
    for (const int32_t n : {0, -1, -2147483647 - 1}) {
        SCOPED_TRACE(n);
        // The old records show that a save truncates the file even when it has nothing to write.
        graph_test::writeBytes(path, recordBytes({1, 2, 3}));
        numberCells(2);
        state.NodeCount = n;
        state.WeightMatrix[1][1] = 8;
        state.CellValue = 9;
        const GraphState before = state;
        const MemoryGrid gridBefore = grid;

        saveMatrix(state, grid, path);
        EXPECT_TRUE(fileBytes(path).empty());
        // Records are put back so that the load has data it could read; the unchanged matrix then
        // shows that the count stopped it, not an empty file.
        graph_test::writeBytes(path, recordBytes({1, 2, 3}));
        loadMatrix(state, grid, path);

        EXPECT_EQ(grid.cells, gridBefore.cells);
        EXPECT_EQ(state.WeightMatrix, before.WeightMatrix);
        EXPECT_EQ(state.CellValue, before.CellValue);
    }
}

TEST_F(ExchangeFile, LoadAfterTheCountWasRaisedStopsAtTheFirstMissingRecord) {
    state.NodeCount = 2;
    numberCells(2);
    saveMatrix(state, grid, path);  // records 11, 21, 21, 22
    // The save has changed the lower cells, so the grid is numbered anew to tell loaded cells from
    // untouched ones; the -1 entries below do the same for the matrix.
    numberCells(3);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            state.WeightMatrix[i][j] = -1;
        }
    }
    state.NodeCount = 3;
    try {
        loadMatrix(state, grid, path);
        FAIL() << "the load succeeded";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, 100);
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
    // Reading order [1][1], [1][2], [1][3], [2][1] got the four records; [2][2] on kept theirs.
    const int32_t read[][3] = {{11, 21, 21}, {22, -1, -1}, {-1, -1, -1}};
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            SCOPED_TRACE(testing::Message() << "[" << i << "][" << j << "]");
            // An entry of -1 lies past the four records, so its cell must still show its own
            // number, such as 22 in cell (2, 2).
            const int32_t value = read[i - 1][j - 1];
            EXPECT_EQ(state.WeightMatrix[i][j], value);
            EXPECT_EQ(grid.cellText(i, j), value == -1 ? std::to_string(i * 10 + j) : std::to_string(value));
        }
    }
}

TEST_F(ExchangeFile, LoadStopsAtARecordCutShortAtTheEndOfTheFile) {
    // Three whole records, then 1, 2 or 3 bytes of the fourth: 07 01 00 would read 263 if padded.
    const std::vector<uint8_t> whole = recordBytes({5, 6, 6, 263});
    for (size_t kept = 1; kept <= 3; ++kept) {
        SCOPED_TRACE(testing::Message() << kept << " bytes of the last record");
        // The first 12 bytes are three whole records of 4 bytes. A single extra byte would read as
        // 7 if padded, and the -1 checked below shows that no such partial value is stored.
        graph_test::writeBytes(path, std::vector<uint8_t>(whole.begin(), whole.begin() + 12 + kept));
        state.NodeCount = 2;
        numberCells(2);
        for (int i = 1; i <= 2; ++i) {
            for (int j = 1; j <= 2; ++j) {
                state.WeightMatrix[i][j] = -1;
            }
        }
        try {
            loadMatrix(state, grid, path);
            FAIL() << "the load read a record cut short";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, 100);
            EXPECT_STREQ(e.what(), "Read beyond end of file");
        }
        EXPECT_EQ(state.WeightMatrix[1][1], 5);
        EXPECT_EQ(state.WeightMatrix[1][2], 6);
        EXPECT_EQ(state.WeightMatrix[2][1], 6);
        EXPECT_EQ(grid.cellText(2, 1), "6");
        EXPECT_EQ(state.WeightMatrix[2][2], -1) << "the cut record keeps its entry";
        EXPECT_EQ(grid.cellText(2, 2), "22") << "and its cell";
    }
}

TEST_F(ExchangeFile, LoadAfterTheCountWasLoweredReadsTheFirstRecordsInOrder) {
    // The file holds no matrix size, so records are taken strictly in sequence: [2][1] gets the
    // third one, although a save of three vertices puts [2][1] fourth. The load does not mirror
    // either, so [1][2] = 2 and [2][1] = 3 stay different.
    graph_test::writeBytes(path, recordBytes({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    state.NodeCount = 2;
    loadMatrix(state, grid, path);
    EXPECT_EQ(state.WeightMatrix[1][1], 1);
    EXPECT_EQ(state.WeightMatrix[1][2], 2);
    EXPECT_EQ(state.WeightMatrix[2][1], 3);
    EXPECT_EQ(state.WeightMatrix[2][2], 4);
    EXPECT_EQ(grid.cellText(2, 1), "3");
    EXPECT_EQ(state.WeightMatrix[1][3], 0);
}

TEST_F(ExchangeFile, LoadWithoutAFileChangesNothing) {
    state.NodeCount = 2;
    numberCells(2);
    state.WeightMatrix[1][1] = 3;
    state.CellValue = 4;
    const GraphState before = state;
    const MemoryGrid gridBefore = grid;
    try {
        // No save has run, so path names a file that does not exist, and the load must fail before
        // it writes a cell or a matrix entry.
        loadMatrix(state, grid, path);
        FAIL() << "the load succeeded";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, 2);
        EXPECT_STREQ(e.what(), "File not found");
    }
    EXPECT_EQ(grid.cells, gridBefore.cells);
    EXPECT_EQ(state.WeightMatrix, before.WeightMatrix);
    EXPECT_EQ(state.CellValue, before.CellValue);
}

TEST_F(ExchangeFile, EveryStepReleasesTheFile) {
    state.NodeCount = 3;
    numberCells(3);
    const int open = graph_test::openDescriptorCount();
    saveMatrix(state, grid, path);
    loadMatrix(state, grid, path);
    EXPECT_EQ(graph_test::openDescriptorCount(), open);

    // Cell (3, 3) is converted last, so this save fails while the file is open and 8 records are
    // written.
    grid.setCellText(3, 3, "bad");
    EXPECT_THROW(saveMatrix(state, grid, path), EConvertError);
    EXPECT_EQ(graph_test::openDescriptorCount(), open);
    // Four vertices need 16 records and the file has 8, so this load fails midway, again with the
    // file open.
    state.NodeCount = 4;
    EXPECT_THROW(loadMatrix(state, grid, path), EInOutError);
    EXPECT_EQ(graph_test::openDescriptorCount(), open);
}

// A slash is added only if the directory is not empty and does not already end in one. An empty
// directory gives a relative name, since a slash there would point to the root. Bytes outside
// ASCII pass through unchanged.
TEST(ExchangeFilePath, JoinsTheDirectoryAndTheName) {
    EXPECT_EQ(graph::exchangeFilePath("/opt/project1/bin"), "/opt/project1/bin/in.krs");
    EXPECT_EQ(graph::exchangeFilePath("/opt/project1/bin/"), "/opt/project1/bin/in.krs");
    EXPECT_EQ(graph::exchangeFilePath("/"), "/in.krs");
    EXPECT_EQ(graph::exchangeFilePath("\xD0\xBF\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0"),
              "\xD0\xBF\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0/in.krs");
    EXPECT_EQ(graph::exchangeFilePath(""), "in.krs");
}

}  // namespace
