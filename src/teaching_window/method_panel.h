// One method's column of the teaching window: its picture, the reason sentence of the current
// step with the running total, and the pseudo-code with the line being executed highlighted.
#pragma once

#include <QWidget>

#include "scene/walkthrough.h"
#include "teaching_window/graph_canvas.h"

class QGridLayout;
class QLabel;

namespace teaching_window {

class PseudoCodeView;

class MethodPanel : public QWidget {
    Q_OBJECT
public:
    explicit MethodPanel(scene::Method method, QWidget* parent = nullptr);

    scene::Method method() const { return m_method; }
    GraphCanvas* canvas() const { return m_canvas; }
    QLabel* explanation() const { return m_explanation; }
    QLabel* total() const { return m_total; }
    PseudoCodeView* code() const { return m_code; }
    int highlightedLine() const;

    // Shows a frame: its picture, sentence, total and line.
    void showFrame(const scene::Frame& frame);
    // Nothing to show: the picture says `notice`, the texts are empty.
    void showNotice(const QString& notice);
    // Narrow: the pseudo-code goes below the explanation instead of beside it.
    void setStacked(bool stacked);

private:
    scene::Method m_method;
    GraphCanvas* m_canvas;
    QLabel* m_explanation;
    QWidget* m_explanationSlot;  // holds the explanation outside the layout
    QLabel* m_total;
    PseudoCodeView* m_code;
    QGridLayout* m_grid;
};

}  // namespace teaching_window
