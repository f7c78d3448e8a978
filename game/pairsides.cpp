/*
 * Decides, cell by cell, whether a tile shows its face, its partner picture or its word, and
 * stores and reads the pictures-and-words switch in settings. DealSides reads Faces and OtherSide
 * from the game, so they must be filled before it runs.
 */
#include "pairsides.h"

// own
#include "newgame.h"

// Qt
#include <QVariantMap>

// Std
#include <algorithm>

namespace {

const QString PicturesAndWordsKey = QStringLiteral("game/picturesAndWords");

} // namespace

void DealSides(GameState& game, const GamePorts& ports)
{
    // Words and Shows are reset first, so without Contents every cell shows its face and no word
    // is set.
    game.Words = {};
    game.Shows.Fill(TileShows::Face);
    if (!ports.Contents)
        return;
    if (game.PicturesAndWords) {
        const QStringList words = ports.Contents->Words(game.SetDir);
        // A word list of any length other than FaceCount leaves Words empty, so no cell can fall
        // back to a word.
        if (words.size() == FaceCount)
            std::copy(words.begin(), words.end(), game.Words.begin());
    }
    const QList<int> partners = ports.Contents->PartnerFaces(game.SetDir);
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!game.OtherSide[cell])
            continue;
        const int face = game.Faces[cell];
        if (partners.contains(face))
            game.Shows[cell] = TileShows::Partner;
        else if (!WordOf(game, cell).isEmpty())
            game.Shows[cell] = TileShows::Word;
    }
}

bool WordsAvailable(const GamePorts& ports, const QString& setDir)
{
    return ports.Contents && ports.Contents->Words(setDir).size() == FaceCount;
}

void ChoosePicturesAndWords(GameState& game, const GamePorts& ports, bool on)
{
    game.PicturesAndWords = on;
    NewGame(game, ports);
}

QVariantMap SettingsOfPicturesAndWords(bool on)
{
    return { { PicturesAndWordsKey, QLatin1String(on ? "true" : "false") } };
}

bool PicturesAndWordsFromSettings(const QVariantMap& settings)
{
    const QVariant value = settings.value(PicturesAndWordsKey);
    return value.typeId() == QMetaType::QString && value.toString() == QLatin1String("true");
}
