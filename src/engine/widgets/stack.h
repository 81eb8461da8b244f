#pragma once

#include "engine/widgets/widget.h"

namespace pallidora {

// Lines its active children up along one axis. Those that fill that axis share what the others leave.
class Stack : public Widget {
 public:
  bool Overflows() const override;
  void Bind(TemplateBinder& bind) override;

 protected:
  explicit Stack(int axis) : axis(axis) {}

 private:
  Vec2 MeasureContent(Vec2 room) override;
  void PlaceContent(const Rect& area) override;

  const int axis;
  float gap = 0;
  float align = 0.5f;    // across the line
  float justify = 0.5f;  // along it
  Vec2 needed{0, 0};
};

class Row final : public Stack {
 public:
  Row() : Stack(0) {}
};

class Column final : public Stack {
 public:
  Column() : Stack(1) {}
};

}  // namespace pallidora
