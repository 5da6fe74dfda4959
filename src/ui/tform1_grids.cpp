// Start-up, the vertex count and the two grids: FormCreate, FormActivate, the OK button,
// the grid set-up and the result-grid fill.
#include <QLineEdit>

#include "drawing/decimal_text.h"
#include "graph/conversion.h"
#include "platform/input_box.h"
#include "platform/outer_size.h"
#include "platform/step_button.h"
#include "platform/string_grid.h"
#include "ui/tform1.h"

namespace ui {

namespace {

using drawing::decimal;

int32_t integerOf(const QString& text) {
    return graph::strToInt(text.toStdString());
}

}  // namespace

void TForm1::FormCreate() {
    m_state.NodeCount = 4;
    platform::setOuterSize(Form1, {1024, 768});
    m_state.PlaceIndex = 1;
    SpeedButton7->click();
    clearPictures();
    Edit1->setText(decimal(m_state.NodeCount));
}

void TForm1::FormActivate() {
    fillWeightCellsWithDash();
}

void TForm1::fillWeightCellsWithDash() {
    sg->commitEdit();  // an edit still open would otherwise write its text over the fill
    platform::StringGrid::WriteBatch batch(*sg);
    for (int32_t c = 1; c <= m_state.NodeCount; ++c)
        for (int32_t r = 1; r <= m_state.NodeCount; ++r) sg->setCells(c, r, QLatin1StringView("-"));
}

void TForm1::SpeedButton6Click() {
    int32_t count = integerOf(Edit1->text());
    if (count > graph::MaxNodes) {
        // The tables hold MaxNodes vertices: keep asking until the answer fits.
        do {
            count = integerOf(platform::inputBox(this, QString::fromUtf8("Введите значение меньшее чем 10"),
                                                 QString(), QString()));
        } while (count > graph::MaxNodes);
        m_state.NodeCount = count;
        Edit1->setText(decimal(count));
    } else {
        m_state.NodeCount = count;
    }
    SpeedButton7->click();
    fillWeightCellsWithDash();
}

void TForm1::SpeedButton7Click() {
    const int32_t n = m_state.NodeCount;
    for (int32_t k = 1; k <= n; ++k) {
        for (platform::StringGrid* grid : {sg, sr}) {
            grid->setColCount(n + 1);
            grid->setRowCount(n + 1);
        }
        sg->setCells(0, k, decimal(k));
        sr->setCells(0, k, decimal(k));
        sg->setCells(k, 0, decimal(k));
        sr->setCells(k, 0, decimal(k));
    }
    graph::clearTreeMatrix(m_state);
}

void TForm1::SpeedButton4Click() {
    sr->commitEdit();
    // Texts are compared where they are kept, so the cells a new tree leaves as they were cost
    // no allocation, and the grid hears of the changed ones once.
    platform::StringGrid::WriteBatch batch(*sr);
    const int32_t n = graph::walkedCount(m_state);
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = 1; j <= n; ++j) {
            const int32_t entry = m_state.TreeMatrix[i][j];
            if (entry == 0) {
                sr->setCells(i, j, QLatin1StringView("-"));
            } else {
                const std::string text = graph::intToStr(entry);
                sr->setCells(i, j, QLatin1StringView(text.data(), static_cast<qsizetype>(text.size())));
            }
        }
}

}  // namespace ui
