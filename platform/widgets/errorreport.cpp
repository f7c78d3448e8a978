/*
 * Gives a failure's text a closing full stop and shows it in an OK-only error box through the
 * message-box service.
 */
#include "errorreport.h"

// own
#include "messagebox.h"

QString WithFullStop(const QString& description)
{
    // "Disk full" gains a stop; "Done!" keeps its ending, since '!' sorts before '.'.
    if (!description.isEmpty() && description.back() > QLatin1Char('.'))
        return description + QLatin1Char('.');
    return description;
}

void ShowException(IMessageBoxes& boxes, const std::exception& failure, QWidget* owner)
{
    boxes.Show({ WithFullStop(QString::fromUtf8(failure.what())), QStringLiteral("Tavilo"),
        MsgIcon::Error, MsgButtons::Ok, owner });
}
