// A check box whose caption wraps over several lines to fit its width, as the window's
// check box does; Qt's own check box keeps its text on one line.
#pragma once

#include <QCheckBox>

namespace ui {

class WrappingCheckBox : public QCheckBox {
    Q_OBJECT
public:
    WrappingCheckBox(const QString& caption, QWidget* parent);
    // The caption as given, without the line breaks added for wrapping.
    QString caption() const { return m_caption; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rewrap();
    QString m_caption;
};

}  // namespace ui
