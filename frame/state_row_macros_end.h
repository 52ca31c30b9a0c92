// Undefines the row macros of frame/state_row_macros.h at the end of a row
// list.  No include guard.
#undef VX_ROW
#undef VX_ROW_DEFAULT
#undef VX_ROW_RAW
#undef VX_ROW_PADDED
#undef VX_ROW_ITEM
#undef VX_ROW_FULL
#undef VX_ROW_PARTIAL
#undef VX_ROW_DROPPED
#undef VX_ROW_RESERVED
#undef VX_ROW_RECORD
#undef VX_ROWS_EACH
#undef VX_ROWS_FOR_TYPE
#undef VX_ROWS_ELSE
#undef VX_ROWS_END
