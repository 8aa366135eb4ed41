/*
 * Keeps flattened images of document frames and repaints as little as it can. An entry pairs a key
 * of tree structure and layer settings with each cel's buffer revision and opaque rectangle: a
 * different key means a full flatten, while newer revisions under the same key repaint only the
 * united dirty rectangle, which reports passed to changed() can narrow. coldFrame, flattenSnapshot
 * and adopt, called in that order, let a frame be flattened on a separate cache and stored here if
 * the document still matches. frameEditing blends one layer between two cached parts in a reused
 * buffer.
 */
#include "core/src/render/composite_cache.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/src/model/composite.h"
#include "core/src/model/document.h"
#include "core/src/base/errors.h"

namespace quorvel {

namespace {

// Widening the first factor makes the multiplication itself 64-bit.
std::int64_t area(const PixelBounds& r) { return std::int64_t{r.w} * r.h; }

std::int64_t canvasArea(const PixelDocument& document) { return std::int64_t{document.width} * document.height; }

// The rectangle must lie inside the buffer: rows are written without clipping.
void clearRect(PixelBuffer& buffer, const PixelBounds& r) {
  Color* pixels = buffer.data();
  for (int y = r.y; y < r.y + r.h; ++y) {
    Color* row = pixels + static_cast<std::int64_t>(y) * buffer.width() + r.x;
    std::fill(row, row + r.w, Color{0});
  }
}

// The first pixel with alpha in row[x, end), or end; the last one in row[begin, end), or begin - 1.
// Sketch layers are mostly empty rows, so sixteen pixels are tested at a time.
#if defined(__SSE2__)
bool noAlpha16(const Color* p) {
  // Unaligned loads, because a scan can start at any pixel of a row.
  const auto load = [p](int i) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)); };
  // An alpha bit set in any of the sixteen pixels survives the OR in one of four lanes, so a
  // single comparison tests them all.
  const __m128i any = _mm_or_si128(_mm_or_si128(load(0), load(4)), _mm_or_si128(load(8), load(12)));
  const __m128i alpha = _mm_and_si128(any, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
  // An equal lane sets its four mask bits, so 0xFFFF means that all four lanes have alpha 0.
  return _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF;
}
#endif

// The one-pixel loop finds the exact hit inside a block that failed the test and covers a tail
// shorter than sixteen; without SSE2 it does the whole scan.
int firstWithAlpha(const Color* row, int x, int end) {
#if defined(__SSE2__)
  while (x + 16 <= end && noAlpha16(row + x)) x += 16;
#endif
  while (x < end && (row[x] >> 24) == 0) ++x;
  return x;
}

int lastWithAlpha(const Color* row, int begin, int end) {
  int x = end;
#if defined(__SSE2__)
  while (x - 16 >= begin && noAlpha16(row + x - 16)) x -= 16;
#endif
  while (x > begin && (row[x - 1] >> 24) == 0) --x;
  return x - 1;
}

// The same answer as Compositor::opaqueBounds, found faster: the memo scans every changed buffer once per
// edit, and that scan is most of what a small edit costs.
OptionalBounds scanOpaqueBounds(const PixelBuffer& buffer) {
  const int w = buffer.width(), h = buffer.height();
  int minX = w, maxX = -1, minY = -1, maxY = -1;
  // Example: alpha in columns 3 to 5 of one row, then 1 to 4 of the next. The second row lowers
  // minX to 1; its search from the right covers only columns 6 and up, finds nothing, returns 5
  // and leaves maxX as it was.
  for (int y = 0; y < h; ++y) {
    const Color* row = buffer.data() + static_cast<std::int64_t>(y) * w;
    const int first = firstWithAlpha(row, 0, w);
    if (first == w) continue;
    minX = std::min(minX, first);
    // Only pixels right of what is already known can widen the rectangle; row[first] has alpha.
    maxX = std::max(maxX, lastWithAlpha(row, std::max(first, maxX + 1), w));
    if (minY < 0) minY = y;
    maxY = y;
  }
  if (minY < 0) return std::nullopt;
  return PixelBounds{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// A visible node whose pixels can be flattened apart and laid over what lies below with a plain normal
// blend at full opacity, giving the same picture (up to rounding) as painting it in place.
bool normalOnly(const LayerNode& node) {
  // Comes before the blend test, so a hidden node does not rule out the fast path whatever its
  // blend.
  if (!node.visible) return true;
  if (node.blend != LayerBlend::normal) return false;
  if (node.isLayer()) return true;
  const auto& group = static_cast<const LayerGroup&>(node);
  // Below full opacity the group's own normal blend decides and its children are not examined; at
  // full opacity one visible child with another blend is enough to refuse the group.
  if (group.opacity < 1.0) return true;
  return std::all_of(group.children.begin(), group.children.end(),
                     [](const LayerNodePtr& child) { return normalOnly(*child); });
}

}  // namespace

CompositeCache::CompositeCache(std::shared_ptr<const PixelDocument> document) : document_(std::move(document)) {
  // Tests the member, because the parameter has been moved from and is empty by now.
  if (!document_) throw ArgumentError("No document given");
}

// ---- Keys

CompositeCache::Key CompositeCache::frameKey(int frame, std::vector<CelPtr>& cels) const {
  const PixelDocument& doc = *document_;
  // Buffer revisions are left out on purpose: painting keeps the key equal, and frame() then
  // compares revisions to repaint only a part. The cels are collected in visiting order, the order
  // that an entry's revisions and rects are indexed by.
  Key key{std::int64_t{doc.width}, std::int64_t{doc.height}, std::int64_t{doc.hasSolo()}};
  // Explicit stack of (group, next child), so deep trees cost no call depth.
  std::vector<std::pair<const LayerGroup*, std::size_t>> stack{{doc.root().get(), 0}};
  // Child counts fix where each group ends; without them, moving a layer across a group's border
  // could give the same sequence of nodes.
  key.emplace_back(static_cast<std::int64_t>(doc.root()->children.size()));
  while (!stack.empty()) {
    auto& [group, next] = stack.back();
    if (next >= group->children.size()) {
      stack.pop_back();
      continue;
    }
    const LayerNodePtr& child = group->children[next++];
    // Nodes and cels are compared by identity, so replacing one with an equal copy still changes
    // the key.
    key.emplace_back(std::shared_ptr<const void>(child));
    key.emplace_back(std::int64_t{child->visible});
    key.emplace_back(child->opacity);
    key.emplace_back(static_cast<std::int64_t>(child->blend));
    if (child->isLayer()) {
      key.emplace_back(std::int64_t{static_cast<const Layer&>(*child).solo});
      const CelPtr& cel = doc.cel(frame, doc.indexOfLayer(child));
      key.emplace_back(std::shared_ptr<const void>(cel));
      cels.push_back(cel);
    } else {
      const auto* inner = static_cast<const LayerGroup*>(child.get());
      key.emplace_back(static_cast<std::int64_t>(inner->children.size()));
      // This may reallocate the stack and leave the references group and next dangling, so nothing
      // may use them after it in this pass; next was advanced earlier for that reason.
      stack.emplace_back(inner, 0);
    }
  }
  return key;
}

// Unlike frameKey, this includes each buffer's revision, so a stroke on a layer inside a part
// changes the key and part() flattens it anew. Solo is left out because parts are rendered with it
// off. The recursion goes as deep as the groups are nested.
void CompositeCache::appendPartKey(Key& key, const LayerNodePtr& node, int frame) const {
  const PixelDocument& doc = *document_;
  key.emplace_back(std::shared_ptr<const void>(node));
  key.emplace_back(std::int64_t{node->visible});
  key.emplace_back(node->opacity);
  key.emplace_back(static_cast<std::int64_t>(node->blend));
  if (node->isLayer()) {
    const CelPtr& cel = doc.cel(frame, doc.indexOfLayer(node));
    key.emplace_back(std::shared_ptr<const void>(cel));
    key.emplace_back(cel->buffer()->revision());
  } else {
    const auto& group = static_cast<const LayerGroup&>(*node);
    key.emplace_back(static_cast<std::int64_t>(group.children.size()));
    for (const LayerNodePtr& child : group.children) appendPartKey(key, child, frame);
  }
}

// ---- Opaque bounds

OptionalBounds CompositeCache::boundsOf(const PixelBufferPtr& buffer) {
  const std::int64_t revision = buffer->revision();
  auto it = memo_.find(buffer);
  // Bounds hold for one revision only; a write that bumps the counter makes them stale.
  if (it != memo_.end() && it->second.revision == revision) return it->second.bounds;
  ++work_.boundsScans;
  OptionalBounds bounds = scanOpaqueBounds(*buffer);
  if (it != memo_.end()) {
    it->second = Bounds{revision, bounds};
  } else {
    // The weak key does not keep a dropped buffer alive; pruneMemo removes it once expired.
    memo_.emplace(std::weak_ptr<const PixelBuffer>(buffer), Bounds{revision, bounds});
  }
  return bounds;
}

OptionalBounds CompositeCache::canvasRect(const Cel& cel) { return toCanvas(boundsOf(cel.buffer()), cel); }

OptionalBounds CompositeCache::toCanvas(const OptionalBounds& b, const Cel& cel) const {
  if (!b) return std::nullopt;
  const PixelDocument& doc = *document_;
  // In 64 bits: offsets reach ± the canvas size and bounds its width, so the sum stays small, but the
  // compositor's intersection takes ints and a moved rectangle may start off the canvas.
  const std::int64_t x = std::int64_t{b->x} + cel.dx(), y = std::int64_t{b->y} + cel.dy();
  // Example: on a canvas 100 wide, bounds at x = 10 with width 20 and dx = -15 start at -5, so
  // left is 0, right is 15 and the clipped width is 15.
  const std::int64_t left = std::max<std::int64_t>(x, 0), top = std::max<std::int64_t>(y, 0);
  const std::int64_t right = std::min<std::int64_t>(x + b->w, doc.width);
  const std::int64_t bottom = std::min<std::int64_t>(y + b->h, doc.height);
  if (left >= right || top >= bottom) return std::nullopt;
  return PixelBounds{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                     static_cast<int>(bottom - top)};
}

void CompositeCache::pruneMemo() {
  if (memo_.size() + reports_.size() < pruneAt_) return;
  std::erase_if(memo_, [](const auto& item) { return item.first.expired(); });
  std::erase_if(reports_, [](const auto& item) { return item.first.expired(); });
  // The next sweep waits until the maps reach twice the survivors, so its cost is spread over many
  // insertions: 100 left gives 200, 20 left gives the minimum of 64.
  pruneAt_ = std::max<std::size_t>(64, (memo_.size() + reports_.size()) * 2);
}

// ---- Reported changes

void CompositeCache::changed(const PixelBufferPtr& buffer, std::int64_t since, const OptionalBounds& rect) {
  if (!buffer) throw ArgumentError("No buffer given");
  const std::int64_t now = buffer->revision();
  if (since > now) throw ArgumentError("Revision " + std::to_string(since) + " is ahead of the buffer");
  auto it = reports_.find(buffer);
  // A report keeps its whole stretch and also its latest step. After reports for 3 to 4 and 4 to
  // 5, an image cached at revision 3 uses the united rectangle and one cached at 4 only the
  // second.
  if (it == reports_.end()) {
    reports_.emplace(std::weak_ptr<const PixelBuffer>(buffer), Report{since, now, rect, since, rect});
  } else if (it->second.until == since) {
    // The earlier report ends where this one starts: together they cover both stretches.
    it->second = Report{it->second.since, now, detail::unite(it->second.rect, rect), since, rect};
  } else {
    // The two stretches do not join, so the old rectangle says nothing reliable about the
    // revisions between them and is dropped.
    it->second = Report{since, now, rect, since, rect};
  }
  pruneMemo();
}

std::optional<OptionalBounds> CompositeCache::reportedChange(const Cel& cel, std::int64_t cachedRevision) {
  const PixelBufferPtr& buffer = cel.buffer();
  auto it = reports_.find(buffer);
  // An outer nullopt means no usable report; a present but empty rectangle means the reported
  // change touches nothing on the canvas.
  if (it == reports_.end()) return std::nullopt;
  const Report& report = it->second;
  // The buffer was written again after the last report, and that write may lie outside the
  // reported rectangle.
  if (report.until != buffer->revision()) return std::nullopt;
  OptionalBounds rect;
  if (cachedRevision == report.since) {
    rect = report.rect;
  } else if (cachedRevision == report.lastSince) {
    rect = report.lastRect;
  } else {
    return std::nullopt;
  }
  // Pixels with alpha now lie inside those known at the report's start or inside what changed: a
  // rectangle that may be wider than the exact one, which only widens later clips, never misses a pixel.
  auto known = memo_.find(buffer);
  // Only bounds known at exactly the cached revision may be widened; older ones could lack pixels
  // painted in between.
  if (known != memo_.end() && known->second.revision == cachedRevision) {
    known->second = Bounds{report.until, detail::unite(known->second.bounds, rect)};
  }
  return toCanvas(rect, cel);
}

// ---- Flattening

void CompositeCache::flatten(const LayerGroup& group, int frame, PixelBuffer& target, bool solo,
                             const OptionalBounds& clip) {
  const PixelDocument& doc = *document_;
  // The compositor hands the bounds source plain references; the frame's cels hold every buffer it can
  // meet alive for the whole call, so their addresses identify them until it returns.
  std::unordered_map<const PixelBuffer*, const PixelBufferPtr*> owners;
  // Cels that share a buffer meet at one key, and the first is kept; either pointer leads boundsOf
  // to the same memo entry.
  for (const CelPtr& cel : doc.cels.at(static_cast<std::size_t>(frame))) owners.emplace(cel->buffer().get(), &cel->buffer());
  const detail::BoundsSource source = [this, &owners](const PixelBuffer& buffer) -> OptionalBounds {
    auto it = owners.find(&buffer);
    if (it == owners.end()) return Compositor::opaqueBounds(buffer);
    return boundsOf(*it->second);
  };
  detail::render(doc, group, frame, target, solo, source, clip);
  work_.flattenedPixels += clip ? area(*clip) : canvasArea(doc);
}

PixelBufferPtr CompositeCache::frame(int f) {
  const PixelDocument& doc = *document_;
  doc.checkFrameIndex(f);
  std::vector<CelPtr> cels;
  Key key = frameKey(f, cels);

  auto it = entries_.find(f);
  if (it != entries_.end() && it->second.key == key) {
    const Entry& old = it->second;
    // Edited as copies and stored at the end, so an exception during the flatten leaves the old
    // entry intact and the change still to be noticed.
    std::vector<std::int64_t> revisions = old.revisions;
    std::vector<OptionalBounds> rects = old.rects;
    OptionalBounds dirty;
    bool changed = false;
    for (std::size_t i = 0; i < cels.size(); ++i) {
      const std::int64_t revision = cels[i]->buffer()->revision();
      if (revision == revisions[i]) continue;
      changed = true;
      // Must come before canvasRect: it can carry the memo forward to the current revision, which
      // spares canvasRect a scan.
      const std::optional<OptionalBounds> reported = reportedChange(*cels[i], revisions[i]);
      const OptionalBounds now = canvasRect(*cels[i]);
      // Without a report, both the old and the new rectangle count, since erased pixels show only
      // in the old one: content going from columns 2 to 5 to columns 4 to 9 dirties 2 to 9.
      dirty = detail::unite(dirty, reported ? *reported : detail::unite(rects[i], now));
      rects[i] = now;
      revisions[i] = revision;
    }
    if (!changed) return old.image;
    // Painted on a copy because earlier callers may still hold the old image; pixels outside the
    // dirty rectangle carry over.
    PixelBufferPtr image = old.image->copy();
    // Empty when the change lies wholly off the canvas; the entry then only takes the new
    // revisions.
    if (dirty) {
      clearRect(*image, *dirty);
      flatten(*doc.root(), f, *image, doc.hasSolo(), dirty);
      ++work_.dirtyFlattens;
      work_.lastDirty = dirty;
    }
    it->second = Entry{std::move(key), image, std::move(revisions), std::move(rects)};
    pruneMemo();
    return image;
  }

  auto image = std::make_shared<PixelBuffer>(doc.width, doc.height);
  Entry entry{std::move(key), image, {}, {}};
  entry.revisions.reserve(cels.size());
  entry.rects.reserve(cels.size());
  for (const CelPtr& cel : cels) {
    entry.revisions.push_back(cel->buffer()->revision());
    // Recorded now so that a later change knows which area the cel covered before it.
    entry.rects.push_back(canvasRect(*cel));
  }
  flatten(*doc.root(), f, *image, doc.hasSolo(), std::nullopt);
  ++work_.fullFlattens;
  // Stored after the flatten has succeeded; it replaces an entry whose key no longer matches.
  entries_.insert_or_assign(f, std::move(entry));
  pruneMemo();
  return image;
}

// ---- Flattening elsewhere

std::optional<CompositeCache::Ticket> CompositeCache::coldFrame(int f) {
  document_->checkFrameIndex(f);
  std::vector<CelPtr> cels;
  Ticket ticket;
  ticket.frame_ = f;
  ticket.key_ = frameKey(f, cels);
  auto it = entries_.find(f);
  // Newer revisions under an equal key do not make a frame cold: frame() can bring it up to date
  // with a dirty repaint.
  if (it != entries_.end() && it->second.key == ticket.key_) return std::nullopt;
  ticket.revisions_.reserve(cels.size());
  for (const CelPtr& cel : cels) ticket.revisions_.push_back(cel->buffer()->revision());
  return ticket;
}

CompositeCache::Flattened CompositeCache::flattenSnapshot(std::shared_ptr<const PixelDocument> snapshot, int f) {
  // The temporary cache has its own entries and memo, so this work does not touch the state of the
  // cache that will adopt the result.
  CompositeCache alone(std::move(snapshot));
  PixelBufferPtr image = alone.frame(f);
  // frame() has just stored this entry, so at(f) finds it; its rects travel along so that adopt
  // can serve later dirty repaints.
  return Flattened{std::move(image), std::move(alone.entries_.at(f).rects)};
}

bool CompositeCache::adopt(const Ticket& ticket, const Flattened& flattened) {
  const PixelDocument& doc = *document_;
  // The document may have lost frames or changed size since the ticket was made, so this check
  // comes before frameKey uses the index.
  if (ticket.frame_ < 0 || ticket.frame_ >= doc.frameCount() || !flattened.image ||
      flattened.image->width() != doc.width || flattened.image->height() != doc.height ||
      flattened.rects.size() != ticket.revisions_.size()) {
    return false;
  }
  std::vector<CelPtr> cels;
  Key key = frameKey(ticket.frame_, cels);
  if (key != ticket.key_) return false;
  // Equal keys imply the same leaves in the same order, so cels and the ticket's revisions have
  // equal length and match by index.
  for (std::size_t i = 0; i < cels.size(); ++i) {
    if (cels[i]->buffer()->revision() != ticket.revisions_[i]) return false;
  }
  auto it = entries_.find(ticket.frame_);
  // The frame was brought to the same state in the meantime; its image stays, so holders of it
  // keep sharing one buffer.
  if (it != entries_.end() && it->second.key == key && it->second.revisions == ticket.revisions_) return true;
  entries_.insert_or_assign(ticket.frame_, Entry{std::move(key), flattened.image, ticket.revisions_, flattened.rects});
  return true;
}

// ---- Painting one layer

const PixelBufferPtr& CompositeCache::part(int f, const std::vector<LayerNodePtr>& nodes,
                                           std::optional<Entry>& stored) {
  const PixelDocument& doc = *document_;
  // Each slot holds a single image, so the frame number belongs in the key and switching frames
  // replaces the image.
  Key key{std::int64_t{f}, std::int64_t{doc.width}, std::int64_t{doc.height}};
  for (const LayerNodePtr& node : nodes) appendPartKey(key, node, f);
  if (stored && stored->key == key) return stored->image;

  // The group only borrows the nodes for the flatten; the document's tree is not touched.
  LayerGroup group("", LayerGroupOptions{.children = nodes});
  auto image = std::make_shared<PixelBuffer>(doc.width, doc.height);
  flatten(group, f, *image, false, std::nullopt);
  ++work_.partFlattens;
  // Revisions and rects stay empty because the key already carries the revisions and a part is
  // redone whole.
  stored = Entry{std::move(key), std::move(image), {}, {}};
  return stored->image;
}

PixelBufferPtr CompositeCache::frameEditing(int f, int leaf) {
  const PixelDocument& doc = *document_;
  doc.checkFrameIndex(f);
  doc.checkLeafIndex(leaf);
  const LayerPtr layer = doc.layers()[static_cast<std::size_t>(leaf)];
  const std::vector<LayerGroupPtr> ancestors = doc.ancestors(layer);

  // The tree can be cut at the layer only if its ancestors add no effect of their own: a hidden,
  // translucent or specially blended group has to be composited as a unit.
  bool fast = !doc.hasSolo() && layer->visible;
  for (const LayerGroupPtr& group : ancestors) {
    fast = fast && group->visible && group->blend == LayerBlend::normal && group->opacity >= 1.0;
  }
  // The same buffer is returned call after call, so a picture handed out earlier changes with the
  // next call; a caller that needs to keep it must copy it.
  if (!live_ || live_->width() != doc.width || live_->height() != doc.height) {
    live_ = std::make_shared<PixelBuffer>(doc.width, doc.height);
  }

  if (fast) {
    // Everything painted before the layer (bottom first) and everything painted after it.
    std::vector<LayerNodePtr> below;
    std::vector<LayerNodePtr> above;
    LayerNodePtr node = layer;
    // Walks outward from the layer's own group to the root. For root [A, G[B, L, C], D] and layer
    // L, the first step gives below [B] and above [C], the second below [A, B] and above [C, D].
    for (std::size_t k = 0; k <= ancestors.size(); ++k) {
      const LayerGroupPtr& parent = k < ancestors.size() ? ancestors[k] : doc.root();
      const auto& children = parent->children.nodes();
      const int j = PixelDocument::indexIn(*parent, node.get());
      below.insert(below.begin(), children.begin(), children.begin() + j);
      above.insert(above.end(), children.begin() + j + 1, children.end());
      node = parent;
    }
    // Only the nodes above need this test: they are flattened without what lies beneath them,
    // while those below are painted from the bottom up as usual.
    if (std::all_of(above.begin(), above.end(), [](const LayerNodePtr& n) { return normalOnly(*n); })) {
      const PixelBufferPtr belowImage = part(f, below, below_);
      const PixelBufferPtr aboveImage = part(f, above, above_);
      // Overwrites every pixel of the previous picture, so no clearing is needed on this path.
      live_->copyFrom(*belowImage);
      const CelPtr& cel = doc.cel(f, leaf);
      // While only this layer is painted on, both parts stay cached and this blend is the main
      // work repeated for each call.
      Compositor::blendInto(*live_, *cel->buffer(), BlendOptions{cel->dx(), cel->dy(), layer->opacity, layer->blend, std::nullopt});
      const OptionalBounds aboveBounds = boundsOf(aboveImage);
      // An empty part above has no bounds and is skipped; otherwise the blend is limited to the
      // area that has alpha.
      if (aboveBounds) Compositor::blendInto(*live_, *aboveImage, BlendOptions{.area = aboveBounds});
      pruneMemo();
      return live_;
    }
  }

  // The slow path renders over whatever the last call left, so the buffer is cleared first.
  live_->fill(0);
  detail::render(doc, *doc.root(), f, *live_, doc.hasSolo());
  ++work_.fullFlattens;
  work_.flattenedPixels += canvasArea(doc);
  return live_;
}

// Drops whole-frame entries only; the parts and the memo check revisions themselves and renew when
// those differ.
void CompositeCache::invalidate(std::optional<int> frame) {
  if (frame) {
    entries_.erase(*frame);
  } else {
    entries_.clear();
  }
}

}  // namespace quorvel
