// The compute command: the button arms the timer, the tick runs save, load, growth and
// drawing, each by clicking its step button; save and load under the folder's exchange lock.
#include "graph/exchange_file.h"
#include "graph/exchange_lock.h"
#include "graph/tree_growth.h"
#include "platform/step_button.h"
#include "platform/timer.h"
#include "ui/grid_cells.h"
#include "ui/tform1.h"

namespace ui {

namespace {

std::string exchangeFile(const QString& directory) {
    return graph::exchangeFilePath(directory.toStdString());
}

}  // namespace

void TForm1::SpeedButton1Click() {
    GridCells cells(*sg);
    graph::saveMatrix(m_state, cells, exchangeFile(m_exchangeDirectory));
}

void TForm1::SpeedButton2Click() {
    GridCells cells(*sg);
    graph::loadMatrix(m_state, cells, exchangeFile(m_exchangeDirectory));
}

void TForm1::SpeedButton3Click() {
    graph::growTree(m_state);
    SpeedButton4->click();
}

void TForm1::Button1Click() {
    Timer2->setEnabled(true);
}

void TForm1::Timer2Timer() {
    try {
        {
            // Another instance computing in the same folder waits until this load has read
            // back what this save wrote.
            const graph::ExchangeLock lock(m_exchangeDirectory.toStdString());
            SpeedButton1->click();
            SpeedButton2->click();
        }
        SpeedButton3->click();
        SpeedButton5->click();
    } catch (...) {
        // Disarmed before the report opens, so no second tick runs while it is shown.
        Timer2->setEnabled(false);
        throw;
    }
    Timer2->setEnabled(false);
    followCompute();
}

}  // namespace ui
