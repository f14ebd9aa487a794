// The pictures, rigs and animations among the resources, each read once. Names lack folder and extension:
// "ui/hint" is art/ui/hint.svg. A missing or malformed one throws.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/storage/Resources.h"

namespace vuzevoz {

class Art {
 public:
  explicit Art(const Resources& shipped) : resources(shipped) {}

  PicturePtr LoadPicture(const std::string& name);
  RigPtr LoadRig(const std::string& name);
  AnimatorController LoadLook(const std::string& rig, const std::string& animation);

 private:
  const Resources& resources;
  std::map<std::string, PicturePtr> pictures;
  std::map<std::string, RigPtr> rigs;
  std::map<std::string, std::shared_ptr<const StateMachine>> machines;
};

}  // namespace vuzevoz
