#pragma once
// The base of the tools that paint into the active cel (pencil, eraser, the shapes, move, fill). It
// refuses a locked or hidden layer, paints live into the cel's buffer, and at the end records the one
// history step of the stroke, from the cel as it was at the start; a cancel puts that back. A tool says
// only how it paints.

#include <cstdint>
#include <string>

#include "app/src/editor/controller/tools/canvas_tool.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class PaintingTool : public CanvasTool {
 public:
  using CanvasTool::CanvasTool;

  bool begin(PixelPoint p) final;
  void started() final;
  void move(PixelPoint p) final;
  void end() final;
  void cancel() final;
  const StrokeCel* paintedCel() const final { return target_ ? &cel_ : nullptr; }

 protected:
  // Paints at the first cell, in the cel's coordinates. False when the tool acted once or refused and
  // is done (it then records and announces by itself).
  virtual bool paintFirst(PixelPoint p) = 0;
  // Paints for a move to p, in the cel's coordinates; called only when p differs from the latest cell.
  virtual void paintTo(PixelPoint p) = 0;
  // The cel as it was when the stroke began.
  virtual const PixelBuffer& startCopy() const = 0;
  // After end recorded the stroke's step.
  virtual void recorded() {}

  const StrokeCel& cel() const { return cel_; }
  // The buffer being painted: the active cel's, made the cel's own at begin.
  const PixelBufferPtr& target() const { return target_; }
  // The target's revision before the stroke painted.
  std::int64_t startRevision() const { return startRevision_; }
  // Lets go of the cel: the tool paints no more and paint options leave the stroke's cel.
  void releaseCel();
  // The tool's label, which labels its step.
  std::string stepLabel() const;

 private:
  StrokeCel cel_;
  PixelBufferPtr target_;
  std::int64_t startRevision_ = 0;
};

}  // namespace quorvel
