// The worksheet: the graph and its matrix, an empty table for the order of the edges with the
// running total, questions on the total weight, on the tree's uniqueness and on the what-if of a
// few edges, and a place for the student's name; the answer key is the same sheet filled in with
// the teaching core's answers.
#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <vector>

#include "paper/lesson.h"
#include "paper/pages.h"
#include "teaching/what_if.h"

namespace paper {

// The edges the worksheet asks about: up to three of the what-ifs, tree edges that another edge
// replaces and outside edges that replace one, in the order of the graph's edges, the first of
// each kind first.
std::vector<teaching::WhatIf> askedEdges(const teaching::Analysis& analysis);

// One worksheet per lesson, each from a new page; with keys, then one key per lesson.
Printed printWorksheets(QPagedPaintDevice& device, const std::vector<Lesson>& lessons, bool withKeys,
                        const QString& footer);

}  // namespace paper
