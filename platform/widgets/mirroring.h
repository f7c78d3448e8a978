#pragma once

// Qt
#include <QPoint>
#include <QRect>

class QWidget;

// The windows that place their controls at fixed coordinates give them as in a left-to-right
// window. In a right-to-left language (Arabic, Hebrew) the controls mirror within their parent,
// as Qt's layouts mirror theirs, so the window reads from its right edge; the left-to-right
// placement is the coordinates as given. The parent must have its final size first.

// Where rect, given as in a left-to-right parent, lies in parent.
QRect VisualRect(const QWidget* parent, const QRect& rect);

// Gives widget the place rect in its parent, mirrored there in a right-to-left window.
void PlaceAt(QWidget* widget, const QRect& rect);

// Moves widget so that it starts at start: its left edge there in a left-to-right window, its
// right edge as far from the parent's right edge in a right-to-left one. A widget that later
// fits itself to its text (FitToContents) keeps that edge.
void MoveTo(QWidget* widget, QPoint start);

// Sizes widget to its contents (QWidget::adjustSize), keeping the edge its text starts at: in a
// right-to-left window it grows to the left.
void FitToContents(QWidget* widget);
