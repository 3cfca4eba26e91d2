// Never built into a program: the suite compiles this file once as it stands, which must
// succeed, and once per RS_CHECK_* case, each of which the compiler must refuse.
#include <string>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"

namespace check {

class Gun : public rs::Component {
    RS_COMPONENT(Gun, rs::Component)
public:
    float range = 5;
    RS_FIELDS(RS_F(range))
};

// A family member that declares itself: it compiles.
class Shotgun : public Gun {
    RS_COMPONENT(Shotgun, Gun)
public:
    int pellets = 6;
    RS_FIELDS(RS_F(pellets))
};

// A member that forgot RS_COMPONENT: it would run as a Gun, copy as a Gun and load as a Gun.
class Laser : public Gun {
public:
    float beam = 1;
};

// A type data cannot hold: no fields, no custom archive.
struct Handle {
    int id = 0;
};

class Unknown;

class Holder : public rs::Component {
    RS_COMPONENT(Holder, rs::Component)
public:
    Handle handle;
    rs::Ref<Unknown> unknown;
#if defined(RS_CHECK_UNHANDLED_FIELD)
    RS_FIELDS(RS_F(handle), RS_F_COPY(unknown))
#elif defined(RS_CHECK_INCOMPLETE_REF_FIELD)
    RS_FIELDS(RS_F_COPY(handle), RS_F(unknown))
#else
    RS_FIELDS(RS_F_COPY(handle), RS_F_COPY(unknown))
#endif
};

RS_REGISTER_COMPONENT(Shotgun);
RS_REGISTER_COMPONENT(Holder);
#if defined(RS_CHECK_REGISTER_UNDECLARED)
RS_REGISTER_COMPONENT(Laser);
#endif

void Equip(rs::GameObject& tank) {
    tank.AddComponent<Shotgun>();
#if defined(RS_CHECK_ADD_UNDECLARED)
    tank.AddComponent<Laser>();
#endif
}

}  // namespace check
