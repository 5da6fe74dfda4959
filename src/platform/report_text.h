// The text of the error report, shaped once and laid out once per width. A QLabel lays a plain
// text out again for every size question while a message box sizes itself, which for a long
// run of combining accents added up to seconds; this widget answers from its one layout.
#pragma once

#include <QHash>
#include <QWidget>
#include <memory>

class QTextLayout;

namespace platform {

class ReportText : public QWidget {
    Q_OBJECT
public:
    // The widest the text is laid out when it would be longer on one line, in pixels (less on
    // a narrow screen).
    static constexpr int WrapWidth = 500;

    explicit ReportText(const QString& text, QWidget* parent = nullptr);
    ~ReportText() override;

    QString text() const { return m_text; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Breaks the shaped text into lines for `width` (no wrapping when negative), unless the
    // last call had the same width; returns the height.
    int layOut(int width) const;
    int naturalWidth() const;

    QString m_text;
    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable int m_laidOutWidth = -2;
    mutable int m_height = 0;
    mutable int m_naturalWidth = -1;
    // Heights by width: the box asks for the same few widths again and again.
    mutable QHash<int, int> m_heights;
};

}  // namespace platform
