/*
 * Keeps a growing set of edges in two forms at once: parent links that answer whether two vertices
 * share a component, and adjacency and weight tables from which the route between them can be
 * found again. add updates both, so path can rely on the links before it searches the tables.
 * Nothing can be removed; taking an edge back means building a new object.
 */
#include "teaching/forest.h"

#include <cstddef>

namespace teaching {

Forest::Forest(int n) : m_n(n) {
    for (int v = 0; v <= graph::MaxNodes; ++v) {
        m_parent[v] = v;
    }
}

int Forest::root(int v) const {
    while (m_parent[v] != v) {
        v = m_parent[v];
    }
    return v;
}

std::vector<int> Forest::component(int v) const {
    std::vector<int> out;
    const int r = root(v);
    for (int u = 1; u <= m_n; ++u) {
        if (root(u) == r) {
            out.push_back(u);
        }
    }
    return out;
}

void Forest::add(const Edge& edge) {
    m_parent[root(edge.a)] = root(edge.b);
    m_adjacent[edge.a][edge.b] = m_adjacent[edge.b][edge.a] = true;
    m_weight[edge.a][edge.b] = m_weight[edge.b][edge.a] = edge.weight;
}

std::vector<int> Forest::path(int u, int v) const {
    // Without this test the walk at the end would step from u to the unset entry 0 and stay there
    // forever.
    if (!connected(u, v)) {
        return {};
    }
    // Breadth first from v, so that following the parents from u walks u ... v in order.
    std::array<int, graph::MaxNodes + 1> towards{};
    std::array<int, graph::MaxNodes + 1> queue{};
    int head = 0;
    int tail = 0;
    towards[v] = v;
    queue[tail++] = v;
    while (head < tail) {
        const int x = queue[head++];
        for (int y = 1; y <= m_n; ++y) {
            // 0 can mean unvisited because vertices start at 1.
            if (m_adjacent[x][y] && towards[y] == 0) {
                towards[y] = x;
                queue[tail++] = y;
            }
        }
    }
    std::vector<int> out{u};
    for (int x = u; x != v; x = towards[x]) {
        out.push_back(towards[x]);
    }
    return out;
}

std::vector<Edge> Forest::pathEdges(int u, int v) const {
    const std::vector<int> walk = path(u, v);
    std::vector<Edge> out;
    for (std::size_t i = 1; i < walk.size(); ++i) {
        const int x = walk[i - 1];
        const int y = walk[i];
        out.push_back(x < y ? Edge{x, y, m_weight[x][y]} : Edge{y, x, m_weight[x][y]});
    }
    return out;
}

}  // namespace teaching
