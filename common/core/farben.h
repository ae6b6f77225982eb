#pragma once

#include <QColor>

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
