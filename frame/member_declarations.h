// Row macros that turn a member table into member declarations with their
// constructor defaults.  No include guard: a class body includes this, then
// its table, which undefines the macros again (see frame/rbase_ent_members.h
// for the row forms).
#define VX_FIELD(type, name, value, property) type name = value;
#define VX_ARRAY(type, count, name, fill, property) std::array<type, count> name = vx::FilledArray<type, count>(fill);
#define VX_LIST(type, count, name, values, property) std::array<type, count> name = values;
#define VX_OBJECT(type, name, property) type name{};
