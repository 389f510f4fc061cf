// The indicator of a check box or option button: room for the text beside
// it, which is wider in some styles than in others, and an edge that shows.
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

// Keeps the edge of `button`'s indicator (a QCheckBox's or QRadioButton's, as
// its style draws it) at 3:1 with the window around it, in every colour
// scheme: where the style's own edge shows less, a ring in the nearest
// colour that shows is drawn over it, between the edge's colour and the
// window's text colour; where it shows, nothing is drawn.
void keepIndicatorEdgeVisible(QAbstractButton* button);

}  // namespace quindo
