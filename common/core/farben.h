#pragma once

#include <QColor>
#include <QPalette>

// The colours the screens of both programs share.
// Buttons, the keys of the on-screen keyboard.
inline const QColor kButtonFarbe(216, 194, 147);
// Option buttons and their frames, the praise picture's frame.
inline const QColor kOptionFarbe(251, 233, 159);
// The information frame of the selection screen.
inline const QColor kInfoFarbe(241, 241, 215);

// The answer line of the quiz screen: typing, a wrong character, solved.
inline const QColor kSchwarz(0, 0, 0);
inline const QColor kRot(255, 0, 0);
inline const QColor kGruen(0, 255, 0);

// The light desktop around the fixed colours: windows and dialogs, text
// boxes and lists, the selection, and text that cannot be used.
inline const QColor kFensterFarbe(240, 240, 240);
inline const QColor kTextGrund(255, 255, 255);
inline const QColor kAuswahlFarbe(0, 120, 215);
inline const QColor kGesperrtText(120, 120, 120);

// The one palette of both programs: every role in every state, so that a
// desktop theme, dark ones too, fills in none of them. The screens fix their
// backgrounds light; their text is black on every desktop.
QPalette programmPalette();
