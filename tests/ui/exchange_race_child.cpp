// One instance of the program's window computing in a loop in a given folder, as a second
// copy of the program beside it does. Each compute types weights of its own into the grid and
// checks that the load gave back exactly those. Prints its counts; status 0 when all were right.
//   exchange_race_child FOLDER INSTANCE COMPUTES
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "graph/graph_state.h"
#include "platform/string_grid.h"
#include "ui/tform1.h"

int main(int argc, char** argv) {
    if (argc != 4)
        return 64;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int instance = std::atoi(argv[2]);
    const int computes = std::atoi(argv[3]);
    ui::TForm1 form;
    form.setExchangeDirectory(QString::fromLocal8Bit(argv[1]));
    constexpr int n = 4;
    int wrong = 0;
    int failed = 0;
    for (int k = 0; k < computes; ++k) {
        // A weight no other instance and no other compute of this one uses.
        auto weight = [&](int c, int r) { return instance * 1000000 + k * 100 + c * 10 + r; };
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r)
                form.sg->setCells(
                    c, r,
                    c == r ? QStringLiteral("-") : QString::number(weight(std::max(c, r), std::min(c, r))));
        try {
            form.Timer2Timer();
        } catch (const std::exception& e) {
            ++failed;
            std::fprintf(stderr, "compute %d: %s\n", k, e.what());
            continue;
        }
        bool right = true;
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r)
                right = right && form.graphState().WeightMatrix[c][r] ==
                                     (c == r ? graph::NoEdge : weight(std::max(c, r), std::min(c, r)));
        wrong += right ? 0 : 1;
    }
    std::printf("instance %d: %d computes, %d wrong, %d failed\n", instance, computes, wrong, failed);
    return wrong == 0 && failed == 0 ? 0 : 1;
}
