// The headings and labels of the handouts, the only words the paper writes itself: every
// sentence and every number under them comes from the teaching core.
#pragma once

#include <QString>

namespace paper::labels {

// Keeps the printed words as plain UTF-8 literals and turns them into QString only where they are
// used, through text(). Callers join label and value themselves, so labels that introduce a value
// end in their own colon. Markers such as %1 survive the conversion and are filled afterwards with
// QString::arg.
inline QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

inline const char* const ProgramName = "Поиск минимального остова";
inline const char* const WalkthroughHeading = "Разбор построения минимального остова";
inline const char* const WorksheetHeading = "Рабочий лист";
inline const char* const KeyHeading = "Ответы к рабочему листу";
inline const char* const GraphHeading = "Граф";
inline const char* const MatrixHeading = "Матрица весов";
inline const char* const TreeCount = "Минимальных остовов:";
inline const char* const ComponentCount = "Компонент связности:";
inline const char* const Unreached = "Недостижимы из вершины 1:";
// Stands for an empty list of vertices in the walkthrough's summary; No has the same wording but
// answers the uniqueness question, so the two can change separately.
inline const char* const NoneOf = "нет";
inline const char* const StudentName = "Фамилия, имя:";
inline const char* const StudentClass = "Класс:";
inline const char* const OrderTask =
    "1. Постройте минимальный остов. Запишите рёбра в том порядке, в каком вы их добавляете.";
inline const char* const OrderNumber = "№";
inline const char* const OrderEdge = "Ребро";
inline const char* const OrderWeight = "Вес";
inline const char* const OrderTotal = "Сумма весов";
inline const char* const TotalQuestion = "2. Вес минимального остова:";
inline const char* const UniqueQuestion =
    "3. Единственен ли минимальный остов? Сколько всего минимальных остовов?";
inline const char* const Yes = "да";
inline const char* const No = "нет";
inline const char* const WhatIfTask = "4. Как далеко может измениться вес ребра, пока остов остаётся тем же?";
// %1 takes the edge together with its weight, as questions() in the worksheet fills it.
inline const char* const StaysUpTo = "До какого веса ребро %1 остаётся в остове?";
inline const char* const EntersBelow = "Ниже какого веса ребро %1 входит в остов?";
inline const char* const Answer = "Ответ:";

// «Страница 2 из 5».
inline QString pageOf(int page, int total) {
    // Each arg() replaces the lowest marker still left, so the page must be given before the
    // total.
    return text("Страница %1 из %2").arg(page).arg(total);
}

}  // namespace paper::labels
