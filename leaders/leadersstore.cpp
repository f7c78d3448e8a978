/*
 * Each operation hands the held record and the Wait object to the matching leaders file function.
 */
#include "leadersstore.h"

// own
#include "codepage.h"

void LeadersStore::Load() { LoadLeaders(m_record, Wait); }

void LeadersStore::Clear() { ClearLeaders(m_record, Wait); }

void LeadersStore::Insert(const QString& name, std::int32_t points)
{
    // The typed name is encoded into the store's code page first.
    InsertLeader(m_record, EncodeName(name, m_codePage), points, Wait);
}
