#pragma once

#include <string>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"

namespace engine::content_test {

// A record the game would author in a list: a number and an object it names.
struct Mark {
  int number = 0;
  ObjectRef at;
  float weight = 1.0f;
  static void DescribeFields(RecordFields<Mark>& f) {
    f.Field("number", &Mark::number).Field("at", &Mark::at).Field("weight", &Mark::weight);
  }
};

// A component with the kinds of authored fields the loader must fill and resolve.
class RefHolder : public Component {
 public:
  ObjectRef m_Target;
  ObjectRef m_Other;
  std::vector<ObjectRef> m_List;
  float m_Speed = 1.0f;
  std::string m_Label;
  int m_Count = 0;
  unsigned m_Mask = 0;
  std::vector<Mark> m_Marks;

  static void Describe(TypeBuilder<RefHolder>& b) {
    b.Field("m_Target", &RefHolder::m_Target)
        .Field("m_Other", &RefHolder::m_Other)
        .Field("m_List", &RefHolder::m_List)
        .Field("m_Speed", &RefHolder::m_Speed)
        .Field("m_Label", &RefHolder::m_Label)
        .Field("m_Count", &RefHolder::m_Count)
        .Field("m_Mask", &RefHolder::m_Mask)
        .Field("m_Marks", &RefHolder::m_Marks);
  }
};

}  // namespace engine::content_test
