// Registers the installed faces that stand for the faces the window asks for by name:
// Liberation Sans for "MS Sans Serif", Liberation Mono for "Courier". Call after the
// application object exists and before any widget is created.
#pragma once

#include <QFont>

namespace app {

inline void registerFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
}

}  // namespace app
