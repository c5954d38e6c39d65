#pragma once

#include "core/ClozeDataClass.h"

#include <QString>
#include <QStringList>

// What the exports read of a passage, read defensively: a damaged or foreign
// document whose arrays disagree with its counts gives empty texts where entries are
// missing, never a read outside an array.
namespace GapWords {

// The word of every gap, in passage order (which numbers the gaps): the token the
// passage holds at that candidate's place, with its own letter case, a tab kept from
// an older version shown as a blank. A word that is a gap at several places is
// listed once for each.
QStringList InPassageOrder(const ClozeDataClass &passage);

} // namespace GapWords
