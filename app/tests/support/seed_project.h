#pragma once
// One project of the community back-end's sample data, by id.

#include <stdexcept>

#include "app/src/data/community/community_seed.h"

namespace quorvel::test {

inline CommunityProject seedProject(const QString& id) {
  for (const CommunityProject& p : CommunitySeed::projects()) {
    if (p.id == id) return p;
  }
  throw std::logic_error("no seed project " + id.toStdString());
}

}  // namespace quorvel::test
