#pragma once

// own
#include "leadersfile.h"

// Qt
#include <QString>

// Std
#include <utility>

// The leaders table as the program holds it: the record in memory, the file it is kept in and
// the code page its names are stored in. Every change goes through the file, so a table that
// another copy of the game changed meanwhile is read before it is written.
class LeadersStore
{
public:
    // fileName is resolved against the working folder at every access; codePage is the one the
    // player's names are stored in (see codepage.h).
    LeadersStore(QString fileName, int codePage)
        : m_fileName(std::move(fileName))
        , m_codePage(codePage)
    { }

    const TLeadersRecord& Record() const { return m_record; }
    const QString& FileName() const { return m_fileName; }
    int CodePage() const { return m_codePage; }

    // Reads the table from the file (LoadLeaders).
    void Load();
    // Empties the table (ClearLeaders).
    void Clear();
    // Enters name, as the player typed it, with points (InsertLeader).
    void Insert(const QString& name, std::int32_t points);

private:
    TLeadersRecord m_record {};
    QString m_fileName;
    int m_codePage;
};
