#include "scoreboard.h"

// own
#include "colors.h"

// Qt
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

// Std
#include <algorithm>

TScoreboard::TScoreboard(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(tr("Players"));
    hide();
}

void TScoreboard::ShowPlayers(const QList<PlayerStanding>& players)
{
    m_players = players;
    setVisible(!players.isEmpty());
    QStringList spoken;
    for (const PlayerStanding& player : players)
        spoken << tr("%1 %2 points").arg(player.Name).arg(player.Points);
    setAccessibleDescription(spoken.join(QLatin1String(", ")));
    update();
}

void TScoreboard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int count = int(m_players.size());
    const int columns = count > 2 ? 2 : 1;
    const int rows = (count + columns - 1) / std::max(columns, 1);
    if (count == 0)
        return;
    const int cellWidth = width() / columns;
    const int cellHeight = height() / rows;

    QFont plain = font();
    plain.setPixelSize(std::max(11, cellHeight * 13 / 23));
    QFont onTurn = plain;
    onTurn.setBold(true);
    const int marker = cellHeight / 2;

    for (int player = 0; player < count; ++player) {
        const PlayerStanding& standing = m_players.at(player);
        // In a language written from right to left the columns, the marker and the text mirror.
        const QRect cell = QStyle::visualRect(layoutDirection(), rect(),
            QRect((player % columns) * cellWidth, (player / columns) * cellHeight, cellWidth,
                cellHeight));
        const QRect text
            = QStyle::visualRect(layoutDirection(), cell, cell.adjusted(marker + 6, 0, -6, 0));
        const bool mirrored = layoutDirection() == Qt::RightToLeft;
        painter.setFont(standing.OnTurn ? onTurn : plain);
        painter.setPen(standing.OnTurn ? clPurple : palette().color(QPalette::WindowText));
        if (standing.OnTurn) {
            // A triangle pointing at the name of the player on turn.
            const qreal base = mirrored ? cell.right() - 2 : cell.left() + 2;
            const QPointF tip(base + (mirrored ? -1 : 1) * marker * 0.8, cell.center().y() + 0.5);
            QPainterPath arrow;
            arrow.moveTo(base, tip.y() - marker / 2.0);
            arrow.lineTo(tip);
            arrow.lineTo(base, tip.y() + marker / 2.0);
            arrow.closeSubpath();
            painter.fillPath(arrow, clPurple);
        }
        const QString points = QString::number(standing.Points);
        const int pointsWidth = painter.fontMetrics().horizontalAdvance(points);
        // The painter takes the widget's direction: its left is the start of a line, so the
        // points go to the end and the name to the start in either direction.
        painter.drawText(text, int(Qt::AlignRight) | int(Qt::AlignVCenter), points);
        // A long name in wide letters is set smaller before it is cut short.
        const int nameWidth = text.width() - pointsWidth - 8;
        QFont nameFont = painter.font();
        while (QFontMetrics(nameFont).horizontalAdvance(standing.Name) > nameWidth
            && nameFont.pixelSize() > 10)
            nameFont.setPixelSize(nameFont.pixelSize() - 1);
        painter.setFont(nameFont);
        const QString name
            = painter.fontMetrics().elidedText(standing.Name, Qt::ElideRight, nameWidth);
        painter.drawText(text, int(Qt::AlignLeft) | int(Qt::AlignVCenter), name);
    }
}
