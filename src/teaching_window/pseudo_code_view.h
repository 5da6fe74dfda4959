// The pseudo-code of a method with the line being executed highlighted: a background band and
// an arrow, so the line is told by more than colour. Painted directly, so a step costs no text
// layout; a screen reader gets the current line as the description.
#pragma once

#include <QStringList>
#include <QWidget>

namespace teaching_window {

class PseudoCodeView : public QWidget {
    Q_OBJECT
public:
    explicit PseudoCodeView(const QStringList& lines, QWidget* parent = nullptr);

    void setCurrentLine(int line);  // -1 for none
    // A size smaller, for two methods side by side on a narrow screen.
    void setCompact(bool compact);
    int currentLine() const { return m_line; }
    const QStringList& lines() const { return m_lines; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lineHeight() const;
    QRect rowRect(int line) const;

    QStringList m_lines;
    int m_line = -1;
};

}  // namespace teaching_window
