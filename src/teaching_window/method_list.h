// The list of the methods to show: a combo box that a screen reader names by its accessible name
// («Метод»), with the chosen method as its value. Qt's own combo box gives its current item as
// its name on Linux, so a reader would hear «Прим» with no word of what it chooses.
#pragma once

#include <QComboBox>

namespace teaching_window {

class MethodList : public QComboBox {
    Q_OBJECT
public:
    explicit MethodList(QWidget* parent = nullptr);
};

}  // namespace teaching_window
