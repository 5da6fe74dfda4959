// A fresh teaching window per test, shown and active, and helpers that read its current frame.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "named_graphs.h"
#include "teaching_window/graph_canvas.h"
#include "teaching_window/method_panel.h"
#include "teaching_window/stepper.h"
#include "teaching_window/teaching_window.h"

namespace twtest {

using teaching_window::EdgeKey;
using teaching_window::EdgeRole;
using teaching_window::VertexRole;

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
    const teaching_window::Scene& scene(
        teaching_window::Method method = teaching_window::Method::Prim) const {
        return canvas(method)->scene();
    }
    EdgeRole roleOf(int a, int b, teaching_window::Method method = teaching_window::Method::Prim) const {
        for (const auto& edge : scene(method).edges)
            if (edge.a == a && edge.b == b)
                return edge.role;
        ADD_FAILURE() << "no edge " << a << "-" << b;
        return EdgeRole::Plain;
    }
    const teaching_window::SceneEdge* edgeOf(int a, int b, teaching_window::Method method) const {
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
        return window->methods() == teaching_window::Methods::Kruskal ? teaching_window::Method::Kruskal
                                                                      : teaching_window::Method::Prim;
    }
    int position() const { return window->stepper()->position(); }

    std::unique_ptr<teaching_window::TeachingWindow> window;
};

}  // namespace twtest
