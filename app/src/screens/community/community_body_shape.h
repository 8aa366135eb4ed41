#pragma once
// What the community frame's pages arrange by: compact or not, and split at a vertical hinge. Pages keep
// one and rebuild their arrangement only when it changes.

#include <optional>

#include <QRectF>

struct QvBodyInfo;

namespace quorvel {

struct CommunityBodyShape {
  std::optional<QRectF> hinge;  // set only while split
  bool compact = false;
  bool split = false;
  bool arranged = false;  // the page has built an arrangement for this shape

  // Takes the frame's body info; true when the page must arrange itself anew.
  bool take(const QvBodyInfo& info);
};

}  // namespace quorvel
