// The fixed row or column of the string grid: its cells as header sections, and beyond the
// last one the grid's own white instead of the empty header face that QHeaderView paints there.
#pragma once

#include <QHeaderView>

namespace platform {

class StringGridHeader : public QHeaderView {
    Q_OBJECT
public:
    StringGridHeader(Qt::Orientation orientation, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
