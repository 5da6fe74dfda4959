// A fresh teaching window per test, shown and active, and helpers that read its current frame.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>

#include "named_graphs.h"
#include "scene/scene_painter.h"
#include "teaching_window/graph_canvas.h"
#include "teaching_window/method_panel.h"
#include "teaching_window/stepper.h"
#include "teaching_window/teaching_window.h"

namespace twtest {

// A rectangle as "x,y widthxheight", for failure messages.
inline std::string describe(const QRect& r) {
    return QString::fromLatin1("%1,%2 %3x%4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

using scene::EdgeRole;
using scene::VertexRole;
using teaching_window::EdgeKey;

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<teaching_window::TeachingWindow>();
        window->resize(1280, 800);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { window.reset(); }

    teaching_window::GraphCanvas* canvas(
        teaching_window::Method method = teaching_window::Method::Prim) const {
        return window->panel(method)->canvas();
    }
    const scene::Scene& scene(teaching_window::Method method = teaching_window::Method::Prim) const {
        return canvas(method)->scene();
    }
    EdgeRole roleOf(int a, int b, teaching_window::Method method = teaching_window::Method::Prim) const {
        for (const auto& edge : scene(method).edges)
            if (edge.a == a && edge.b == b)
                return edge.role;
        ADD_FAILURE() << "no edge " << a << "-" << b;
        return EdgeRole::Plain;
    }
    const scene::SceneEdge* edgeOf(int a, int b, teaching_window::Method method) const {
        for (const auto& edge : scene(method).edges)
            if (edge.a == a && edge.b == b)
                return &edge;
        return nullptr;
    }
    VertexRole roleOf(int v, teaching_window::Method method = teaching_window::Method::Prim) const {
        return scene(method).vertices.at(v - 1).role;
    }
    // Presses a key where the student's focus is after opening the window: on the picture.
    void press(Qt::Key key) {
        canvas(shownMethod())->setFocus();
        QTest::keyClick(canvas(shownMethod()), key);
    }
    teaching_window::Method shownMethod() const {
        return window->methods() == session::Methods::Kruskal ? teaching_window::Method::Kruskal
                                                              : teaching_window::Method::Prim;
    }
    int position() const { return window->stepper()->position(); }

    // The largest colour difference between a picture as the window shows it and its scene drawn
    // outright at its size and scale, the focus frame along its edges left out. The window copies
    // kept images of vertices and labels; a copy that shows an old state differs by far more than
    // the one step of rounding that laying a copy over the lines costs.
    int differenceFromItsDrawing(teaching_window::GraphCanvas* picture) const {
        const QRect place(picture->mapTo(window.get(), QPoint(0, 0)), picture->size());
        const QImage shown = window->grab(place).toImage().convertToFormat(QImage::Format_ARGB32);
        const double ratio = shown.devicePixelRatio();
        QImage drawn(shown.size(), QImage::Format_ARGB32);
        drawn.setDevicePixelRatio(ratio);
        {
            QPainter painter(&drawn);
            scene::paintScene(painter, picture->markedScene(), QRectF(picture->rect()));
        }
        const int frame = static_cast<int>(3 * ratio);
        int largest = 0;
        for (int y = frame; y < shown.height() - frame; ++y)
            for (int x = frame; x < shown.width() - frame; ++x) {
                const QRgb a = shown.pixel(x, y), b = drawn.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            }
        return largest;
    }

    std::unique_ptr<teaching_window::TeachingWindow> window;
};

}  // namespace twtest
