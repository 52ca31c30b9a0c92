// The row macros of the chart state's row lists, expanded into calls on
// vx::state::RowTransfer (frame/state_rows.h).  No include guard: the
// includer has `rows` (the RowTransfer) and `chart` (the object whose
// fields the rows name) in scope, and `defaults` (the member tables'
// starting values, frame/member_defaults.h) when the list has
// VX_ROW_DEFAULT rows; it includes this, then the list, which ends by
// including frame/state_row_macros_end.h.
//
//   VX_ROW(since, field)             4 bytes as held in memory (int, BOOL, COLORREF, float)
//   VX_ROW_DEFAULT(since, field)     as VX_ROW; an older state gives the field its default
//   VX_ROW_RAW(since, field)         a double or a record, byte for byte as held in memory
//   VX_ROW_PADDED(since, field, n)   a character field as n bytes, zeros after its own
//   VX_ROW_ITEM(since, field)        a string or a list in its own stored form
//   VX_ROW_FULL(since, field)        as VX_ROW_ITEM, left out of a partial state
//   VX_ROW_PARTIAL(since, field)     as VX_ROW_ITEM, only in a partial state
//   VX_ROW_DROPPED(since, field)     a handle's 4 bytes, read and not kept
//   VX_ROW_RESERVED(since)           4 zero bytes, skipped on load
//   VX_ROW_RECORD(since, fn, index)  a record of rows kept apart: fn(rows, chart, index, since)
//   VX_ROWS_EACH(index, first, end)  the rows up to VX_ROWS_END once per index first..end-1
//   VX_ROWS_FOR_TYPE(type)           the rows up to VX_ROWS_ELSE or VX_ROWS_END only for charts of object type `type`
//   VX_ROWS_ELSE(), VX_ROWS_END()
//
// `since` is the first state version that holds the row; 0 for rows every
// state holds.
#define VX_ROW(since, field) rows.Value(since, chart.field);
#define VX_ROW_DEFAULT(since, field) rows.ValueOr(since, chart.field, defaults.field);
#define VX_ROW_RAW(since, field) rows.Raw(since, chart.field);
#define VX_ROW_PADDED(since, field, n) rows.Padded<n>(since, chart.field);
#define VX_ROW_ITEM(since, field) rows.Item(since, chart.field);
#define VX_ROW_FULL(since, field) rows.Full(since, chart.field);
#define VX_ROW_PARTIAL(since, field) rows.PartialOnly(since, chart.field);
#define VX_ROW_DROPPED(since, field) rows.Dropped(since, chart.field);
#define VX_ROW_RESERVED(since) rows.Reserved(since);
#define VX_ROW_RECORD(since, fn, index) fn(rows, chart, index, since);
#define VX_ROWS_EACH(index, first, end) for (int index = first; index < end; ++index) {
#define VX_ROWS_FOR_TYPE(type) if (chart.m_wObjectType == type) {
#define VX_ROWS_ELSE() \
    }                  \
    else {
#define VX_ROWS_END() }
