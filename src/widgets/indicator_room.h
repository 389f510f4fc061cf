// Room for the text of a check box or option button beside its style's
// indicator, which is wider in some styles than in others.
#pragma once

class QAbstractButton;

namespace quindo {

// Keeps `button` (a QCheckBox or QRadioButton placed at its designed
// geometry) wide enough for its whole text in the style it is drawn with: it
// grows to the right just as much as the style's indicator needs, and never
// gets narrower than its design. Its place and height stay. Followed when the
// style or the font changes.
void keepRoomForText(QAbstractButton* button);

// The width the style of `button` (a QCheckBox or QRadioButton) gives its
// text beside the indicator when the button is `width` wide: the contents
// rectangle it draws the text in, which grows with the button one for one.
int textRoom(const QAbstractButton* button, int width);

}  // namespace quindo
