#pragma once

// own
#include "leadersfile.h"

// Qt
#include <QString>


// The leaders table as the program holds it: the record in memory, kept in "Leads.dat" of the
// working folder, and the code page its names are stored in. Every change goes through the file,
// so a table that another copy of the game changed meanwhile is read before it is written.
class LeadersStore
{
public:
    // codePage is the one the player's names are stored in (see codepage.h).
    explicit LeadersStore(int codePage)
        : m_codePage(codePage)
    { }

    // How a wait for another copy of the game that holds the table is spent; none blocks.
    ILeadersWait* Wait = nullptr;

    const TLeadersRecord& Record() const { return m_record; }
    int CodePage() const { return m_codePage; }

    // Reads the table from the file (LoadLeaders).
    void Load();
    // Empties the table (ClearLeaders).
    void Clear();
    // Enters name, as the player typed it, with points (InsertLeader).
    void Insert(const QString& name, std::int32_t points);

private:
    TLeadersRecord m_record {};
    int m_codePage;
};
