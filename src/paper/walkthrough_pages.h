// The walkthrough handout: the graph with its matrix, then every step of the chosen methods, each
// with its picture, the core's sentence, the running total and the line of pseudo-code, and the
// summary at the end.
#pragma once

#include <QDate>
#include <QPagedPaintDevice>
#include <QString>

#include "paper/lesson.h"
#include "paper/pages.h"

namespace paper {

enum class Methods { Prim, Kruskal, Both };

// «Поиск минимального остова · 21.12.2026», the footer before the page number.
QString footerText(const QDate& date);

// Paints the walkthrough of `lesson` onto the device (set up with setUpPage first).
Printed printWalkthrough(QPagedPaintDevice& device, const Lesson& lesson, Methods methods,
                         const QString& footer);

}  // namespace paper
