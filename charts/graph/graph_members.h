// Member table of Graph, in the form of frame/rbase_ent_members.h (no
// include guard; the includer defines the row macros).

#undef VX_FIELD
#undef VX_ARRAY
#undef VX_LIST
#undef VX_OBJECT
