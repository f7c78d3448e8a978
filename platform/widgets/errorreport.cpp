#include "errorreport.h"

// own
#include "messagebox.h"

QString WithFullStop(const QString& description)
{
    if (!description.isEmpty() && description.back() > QLatin1Char('.'))
        return description + QLatin1Char('.');
    return description;
}

void ShowException(const std::exception& failure)
{
    ShowMessageBox(WithFullStop(QString::fromUtf8(failure.what())), QStringLiteral("Tavilo"),
        MsgIcon::Error, MsgButtons::Ok);
}
