// The two graph pictures and the help picture: random layout, placement by press, drawing,
// clearing, and opening the help.
#include "drawing/graph_picture.h"
#include "drawing/layout.h"
#include "help/help_launcher.h"
#include "platform/help_holder.h"
#include "platform/picture_box.h"
#include "platform/step_button.h"
#include "ui/tform1.h"
#include "ui/wrapping_check_box.h"

namespace ui {

void TForm1::SpeedButton8Click() {
    drawing::randomLayout(m_state, m_layout);
}

void TForm1::Image1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    drawing::placeByPress(m_state, *m_sourceCanvas, x, y);
    Image1->update();
}

void TForm1::SpeedButton5Click() {
    m_state.PlaceIndex = 1;
    if (CheckBox1->isChecked())
        SpeedButton8->click();
    drawing::drawPictures(*m_sourceCanvas, *m_treeCanvas, m_state);
    Image1->update();
    Image2->update();
}

void TForm1::Image2Click() {
    clearPictures();
}

void TForm1::clearPictures() {
    drawing::clearPictures(*m_sourceCanvas, *m_treeCanvas);
    Image1->update();
    Image2->update();
}

void TForm1::Image3Click() {
    // Focusing the holder opens the help; when it already has the focus, open it directly,
    // so every click on the picture brings the help up.
    if (Form1->OleContainer1->hasFocus())
        help::launcher().open();
    else
        Form1->OleContainer1->setFocus(Qt::OtherFocusReason);
}

}  // namespace ui
