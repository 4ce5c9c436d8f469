// SPDX-License-Identifier: MIT
#pragma once

#include "config/configuration.h"

namespace tintwell {

class OpenFileTable;

// Meets what writeBulletin would meet for an entry that checkBulletin found ready,
// in the same order, without writing or making anything: the source opened for
// reading, the output's name, the same-file guard against the files open (the
// source, the configuration), the output writable or its folder taking a new file,
// the line prefix. A failure raises, naming its file as writeBulletin's would; the
// table may then still hold the source.
void rehearseBulletin(const BulletinEntry& entry, OpenFileTable& files);

}  // namespace tintwell
