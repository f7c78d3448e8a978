#pragma once

// own
#include "tform.h"

// Qt
#include <QLatin1String>
#include <QtGlobal>

// A window's control, found by the objectName it is made with; the window's contents are built
// first. A name the window does not know ends the test.
template <class Control> Control* ControlOf(TForm& window, const char* name)
{
    window.EnsureContents();
    auto* control = window.findChild<Control*>(QLatin1String(name));
    if (!control)
        qFatal("%s has no control named %s", window.metaObject()->className(), name);
    return control;
}
