#pragma once

class TOptionsWindow;

// Names the options window and, once it has made them, its list, preview, slider and button for
// screen readers; the slider reads its value in milliseconds and tells of each change, and every
// choice of a set is announced with its place in the list ("Birds, 2 of 5").
void NameOptionsWindow(TOptionsWindow& form);
