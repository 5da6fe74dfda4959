// The example library: every example says what its note claims (checked with the teaching core
// and the main window's own growth), reads back equal after a save, and its file is what the
// writer writes.
#include "documents/examples.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "documents/graph_file.h"
#include "documents/graph_text.h"
#include "graph/tree_growth.h"
#include "scratch_folder.h"
#include "teaching/summary.h"

namespace {

using documents::Example;

// Carries over just the vertex count and the weights; the tree is left for growTree to fill in.
graph::GraphState stateOf(const documents::GraphDocument& d) {
    graph::GraphState state;
    state.NodeCount = d.count;
    state.WeightMatrix = d.weights;
    return state;
}

// The forest total spans all components, while the window's tree covers just what vertex 1 can
// reach. The two totals therefore differ when the graph is not connected.
struct Claim {
    const char* id;
    int64_t forestTotal;
    uint64_t minimumTrees;
    int64_t windowTotal;  // the main window's tree, grown from vertex 1
    int windowEdges;
    size_t neverJoinable;
};

// In 04-disconnected the forest weighs 10 but the tree from vertex 1 stops at 7 with 2 edges; in
// 05-vertex-1-isolated it has no edge at all. The 125 trees of 03-k5-equal follow Cayley's formula
// for five vertices of equal edges, 5 to the power 3.
const Claim claims[] = {
    {"01-unique-tree", 11, 1, 11, 4, 0},
    {"02-ties", 6, 4, 6, 3, 0},
    {"03-k5-equal", 4, 125, 4, 4, 0},
    {"04-disconnected", 10, 1, 7, 2, 0},
    {"05-vertex-1-isolated", 9, 1, 0, 0, 0},
    {"06-negative", -3, 1, -3, 4, 0},
    {"07-heavy-edges", 13, 1, 13, 3, 2},
    {"08-path", 25, 1, 25, 5, 0},
    {"09-star", 25, 1, 25, 6, 0},
    {"10-cycle", 20, 1, 20, 5, 0},
    {"11-textbook", 39, 1, 39, 6, 0},
    {"12-k10", 54, 1, 54, 9, 0},
    {"13-zero-weight", 10, 1, 10, 3, 0},
};

class ExampleClaims : public testing::TestWithParam<Claim> {};

TEST_P(ExampleClaims, HoldForTheGraph) {
    const Claim& claim = GetParam();
    const Example* example = documents::findExample(claim.id);
    // The pointer is dereferenced below, so an unknown id has to end the test here.
    ASSERT_NE(example, nullptr);
    const teaching::Summary summary = teaching::summarize(
        teaching::TeachingGraph::fromMatrix(example->document.count, example->document.weights));
    EXPECT_EQ(summary.forestTotal, claim.forestTotal);
    EXPECT_EQ(summary.minimumTreeCount, claim.minimumTrees);
    EXPECT_EQ(summary.neverJoinable.size(), claim.neverJoinable);

    // The second calculation does not use the summary: the window's own algorithm grows a tree on
    // a fresh state, and its edges are then added up.
    graph::GraphState state = stateOf(example->document);
    graph::growTree(state);
    int64_t total = 0;
    int edges = 0;
    for (int a = 1; a <= state.NodeCount; ++a) {
        // Looking at pairs with b above a counts an undirected edge once, even when the matrix
        // holds it in both directions.
        for (int b = a + 1; b <= state.NodeCount; ++b) {
            // Zero means no tree edge here, so windowEdges counts edges of non-zero weight.
            if (state.TreeMatrix[a][b] != 0) {
                total += state.TreeMatrix[a][b];
                ++edges;
            }
        }
    }
    EXPECT_EQ(total, claim.windowTotal);
    EXPECT_EQ(edges, claim.windowEdges);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleClaims, testing::ValuesIn(claims),
                         [](const testing::TestParamInfo<Claim>& info) {
                             std::string name = info.param.id;
                             // GoogleTest accepts no hyphens in parameter names, so 01-unique-tree
                             // becomes 01uniquetree.
                             std::erase(name, '-');
                             return name;
                         });

TEST(Examples, EveryExampleHasAClaimATitleAShortNoteAndPositions) {
    std::set<std::string> claimed;
    for (const Claim& claim : claims) {
        claimed.insert(claim.id);
    }
    // Equal sizes, together with the id lookup in the loop, catch an example added without a claim
    // or a claim left without its example.
    ASSERT_EQ(documents::examples().size(), std::size(claims));
    std::set<std::string> titles;
    for (const Example& example : documents::examples()) {
        SCOPED_TRACE(example.id);
        EXPECT_EQ(claimed.count(example.id), 1u);
        EXPECT_FALSE(example.document.title.empty());
        EXPECT_TRUE(titles.insert(example.document.title).second) << "title used twice";
        const std::string& note = example.document.note;
        // An empty note must stop the test, since back() on an empty string is undefined.
        ASSERT_FALSE(note.empty());
        EXPECT_EQ(note.back(), '.');
        // One or two sentences: full stops followed by a space or a line break, plus the last.
        size_t stops = 0;
        // The loop ends before the last character, whose full stop is added afterwards as the plus
        // one. For "One. Two." it finds one stop and the total is 2, the limit; the point in "1.5"
        // does not count.
        for (size_t i = 0; i + 1 < note.size(); ++i) {
            stops += note[i] == '.' && (note[i + 1] == ' ' || note[i + 1] == '\n');
        }
        EXPECT_LE(stops + 1, 2u) << note;
        EXPECT_TRUE(example.document.positions.has_value());
    }
}

TEST(Examples, EachFileIsWhatTheWriterWritesAndReadsBackEqualFromDisk) {
    const ScratchFolder folder;
    for (const Example& example : documents::examples()) {
        SCOPED_TRACE(example.id);
        const std::filesystem::path source = std::filesystem::path(EXAMPLES_DIR) / (example.id + ".ostov");
        // Binary mode keeps line endings as they are, so the comparison is byte for byte. A
        // missing file leaves the buffer empty and fails the comparison.
        std::ifstream in(source, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        EXPECT_EQ(bytes.str(), documents::formatGraphText(example.document));

        const std::string path = folder.path() + "/" + example.id + ".ostov";
        // Goes through a scratch copy so that the library's own files are not overwritten.
        documents::writeGraphFile(path, example.document);
        EXPECT_EQ(documents::readGraphFile(path), example.document);
    }
}

}  // namespace
