#include "teaching_window/method_panel.h"

#include <QAccessible>
#include <QGridLayout>
#include <QLabel>

#include "teaching_window/graph_canvas.h"
#include "teaching_window/pseudo_code_view.h"

namespace teaching_window {

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString methodName(Method method) {
    return method == Method::Prim ? text("Прим") : text("Краскал");
}

// A change of a label's text is announced to screen readers, so the reason of each step is read
// out as the student steps.
void announce(QLabel* label) {
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

MethodPanel::MethodPanel(Method method, QWidget* parent)
    : QWidget(parent),
      m_method(method),
      m_canvas(new GraphCanvas(this)),
      m_explanation(new QLabel(this)),
      m_total(new QLabel(this)),
      m_code(new PseudoCodeView(pseudoCode(method), this)) {
    const QString name = methodName(method);
    const QString suffix = method == Method::Prim ? QStringLiteral("Prim") : QStringLiteral("Kruskal");
    m_canvas->setObjectName(QStringLiteral("picture") + suffix);
    m_canvas->setAccessibleName(text("Рисунок графа: ") + name);
    m_canvas->setToolTip(text("Наведите на ребро или щёлкните по нему, чтобы выбрать"));
    m_explanation->setObjectName(QStringLiteral("explanation") + suffix);
    m_explanation->setAccessibleName(text("Пояснение шага: ") + name);
    m_explanation->setWordWrap(true);
    m_explanation->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_explanation->setFocusPolicy(Qt::StrongFocus);
    m_explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_explanation->setTextFormat(Qt::PlainText);
    QFont big = m_explanation->font();
    big.setPixelSize(std::max(big.pixelSize(), 15));
    m_explanation->setFont(big);
    // Room for the longest sentence, and no height-for-width: a new sentence then costs no new
    // layout of the whole window.
    m_explanation->setFixedHeight(QFontMetrics(big).lineSpacing() * 5 + 4);
    m_explanation->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_total->setObjectName(QStringLiteral("total") + suffix);
    m_total->setAccessibleName(text("Сумма весов: ") + name);
    QFont bold = big;
    bold.setBold(true);
    m_total->setFont(bold);
    m_total->setFixedSize(QFontMetrics(bold).horizontalAdvance(text("Сумма весов: -8888888")) + 8,
                          QFontMetrics(bold).height() + 4);
    m_code->setObjectName(QStringLiteral("code") + suffix);
    m_code->setAccessibleName(text("Псевдокод: ") + name);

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
    for (QWidget* w : {static_cast<QWidget*>(m_total), static_cast<QWidget*>(m_explanation),
                       static_cast<QWidget*>(m_code)})
        m_grid->removeWidget(w);
    m_grid->addWidget(m_total, 1, 0, 1, stacked ? 2 : 1, Qt::AlignLeft);
    m_grid->addWidget(m_explanation, 2, 0, 1, stacked ? 2 : 1);
    if (stacked)
        m_grid->addWidget(m_code, 3, 0, 1, 2);
    else
        m_grid->addWidget(m_code, 1, 1, 2, 1);
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnStretch(1, 0);
}

void MethodPanel::show(const Frame& frame) {
    m_canvas->setScene(frame.scene);
    m_explanation->setText(frame.sentence);
    m_explanation->setAccessibleDescription(frame.sentence);
    m_total->setText(text("Сумма весов: ") + QString::number(frame.total));
    m_code->setCurrentLine(frame.line);
    announce(m_explanation);
}

void MethodPanel::showNotice(const QString& notice) {
    Scene scene;
    scene.notice = notice;
    m_canvas->setScene(scene);
    m_explanation->clear();
    m_total->clear();
    m_code->setCurrentLine(-1);
}

}  // namespace teaching_window
