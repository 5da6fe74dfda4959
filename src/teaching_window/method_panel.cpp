#include "teaching_window/method_panel.h"

#include <QAccessible>
#include <QGridLayout>
#include <QLabel>
#include <limits>

#include "teaching/captions.h"
#include "teaching_window/graph_canvas.h"
#include "teaching_window/pseudo_code_view.h"

namespace teaching_window {

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The accessible names of one method's controls.
struct Names {
    const char* picture;
    const char* explanation;
    const char* total;
    const char* code;
};

const Names& namesOf(scene::Method method) {
    static const Names prim{"Рисунок графа: Прим", "Пояснение шага: Прим", "Сумма весов: Прим",
                            "Псевдокод: Прим"};
    static const Names kruskal{"Рисунок графа: Краскал", "Пояснение шага: Краскал", "Сумма весов: Краскал",
                               "Псевдокод: Краскал"};
    return method == scene::Method::Prim ? prim : kruskal;
}

// Holds one widget at its own size, outside every layout. A word-wrapped label asks its layout
// again whenever its text changes (its least width is its longest word); held here, it is kept
// at a fixed size, so a new sentence repaints the label alone and lays out nothing.
class Slot : public QWidget {
public:
    Slot(QWidget* held, int height, QWidget* parent) : QWidget(parent), m_held(held) {
        held->setParent(this);
        setFixedHeight(height);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {SlotWidth, height()}; }
    QSize minimumSizeHint() const override { return {SlotMinimumWidth, height()}; }

protected:
    void resizeEvent(QResizeEvent*) override {
        m_held->move(0, 0);
        m_held->setFixedSize(size());
    }

private:
    static constexpr int SlotWidth = 360;
    static constexpr int SlotMinimumWidth = 120;
    QWidget* m_held;
};

// A change of a label's text is announced to screen readers, so the reason of each step is read
// out as the student steps.
void announce(QLabel* label) {
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

MethodPanel::MethodPanel(scene::Method method, QWidget* parent)
    : QWidget(parent),
      m_method(method),
      m_canvas(new GraphCanvas(this)),
      m_explanation(new QLabel(this)),
      m_total(new QLabel(this)),
      m_code(new PseudoCodeView(scene::pseudoCode(method), this)) {
    const Names& names = namesOf(method);
    const QString suffix = method == scene::Method::Prim ? QStringLiteral("Prim") : QStringLiteral("Kruskal");
    m_canvas->setObjectName(QStringLiteral("picture") + suffix);
    m_canvas->setAccessibleName(text(names.picture));
    m_canvas->setToolTip(text("Наведите на ребро или щёлкните по нему, чтобы выбрать"));
    m_explanation->setObjectName(QStringLiteral("explanation") + suffix);
    m_explanation->setAccessibleName(text(names.explanation));
    m_explanation->setWordWrap(true);
    m_explanation->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_explanation->setFocusPolicy(Qt::StrongFocus);
    m_explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_explanation->setTextFormat(Qt::PlainText);
    QFont big = m_explanation->font();
    big.setPixelSize(std::max(big.pixelSize(), 15));
    m_explanation->setFont(big);
    // Room for the longest sentence, in a slot of its own: a new sentence then costs no new layout
    // of the whole window.
    m_explanationSlot = new Slot(m_explanation, QFontMetrics(big).lineSpacing() * 5 + 4, this);
    m_total->setObjectName(QStringLiteral("total") + suffix);
    m_total->setAccessibleName(text(names.total));
    QFont bold = big;
    bold.setBold(true);
    m_total->setFont(bold);
    // The largest total: nine edges of the least weight, -2^31 each.
    const std::string widest =
        teaching::captions::runningTotal(9 * int64_t{std::numeric_limits<int32_t>::min()});
    m_total->setFixedSize(QFontMetrics(bold).horizontalAdvance(QString::fromStdString(widest)) + 8,
                          QFontMetrics(bold).height() + 4);
    m_code->setObjectName(QStringLiteral("code") + suffix);
    m_code->setAccessibleName(text(names.code));

    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->addWidget(m_canvas, 0, 0, 1, 2);
    m_grid->setRowStretch(0, 1);
    setStacked(false);
}

int MethodPanel::highlightedLine() const {
    return m_code->currentLine();
}

void MethodPanel::setStacked(bool stacked) {
    for (QWidget* w : {static_cast<QWidget*>(m_total), m_explanationSlot, static_cast<QWidget*>(m_code)})
        m_grid->removeWidget(w);
    m_grid->addWidget(m_total, 1, 0, 1, stacked ? 2 : 1, Qt::AlignLeft);
    m_grid->addWidget(m_explanationSlot, 2, 0, 1, stacked ? 2 : 1);
    if (stacked)
        m_grid->addWidget(m_code, 3, 0, 1, 2);
    else
        m_grid->addWidget(m_code, 1, 1, 2, 1);
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnStretch(1, 0);
    m_code->setCompact(stacked);
}

void MethodPanel::showFrame(const scene::Frame& frame) {
    m_canvas->setScene(frame.scene);
    m_explanation->setText(frame.sentence);
    m_explanation->setAccessibleDescription(frame.sentence);
    m_total->setText(QString::fromStdString(teaching::captions::runningTotal(frame.total)));
    m_total->setAccessibleDescription(m_total->text());
    m_code->setCurrentLine(frame.line);
    announce(m_explanation);
}

void MethodPanel::showNotice(const QString& notice) {
    scene::Scene empty;
    empty.notice = notice;
    m_canvas->setScene(empty);
    m_explanation->clear();
    m_explanation->setAccessibleDescription(QString());
    m_total->clear();
    m_total->setAccessibleDescription(QString());
    m_code->setCurrentLine(-1);
}

}  // namespace teaching_window
