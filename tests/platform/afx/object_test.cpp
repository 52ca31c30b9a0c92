/*
 * Exercises the run-time class records behind CObject with three small classes: a base that cannot
 * be created, one that can, and one that also carries a schema number. The macros enter their
 * records in a process-wide registry before the tests run, so lookups by name need no setup. The
 * last test adds a record by hand for the length of one block and expects the registry to be as
 * before afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/afx/afx.h"

namespace {

class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CCircle : public CShape {
    DECLARE_DYNCREATE(CCircle)
public:
    int radius = 7;
};
IMPLEMENT_DYNCREATE(CCircle, CShape)

class CSquare : public CShape {
    DECLARE_SERIAL(CSquare)
};
IMPLEMENT_SERIAL(CSquare, CShape, 3)

}  // namespace

TEST(RuntimeClass, RecordsNameSchemaSizeAndBase)
{
    const CRuntimeClass* square = RUNTIME_CLASS(CSquare);
    EXPECT_STREQ(square->m_lpszClassName, "CSquare");
    EXPECT_EQ(square->m_wSchema, 3u);
    EXPECT_EQ(square->m_nObjectSize, static_cast<int>(sizeof(CSquare)));
    EXPECT_EQ(square->m_pBaseClass, RUNTIME_CLASS(CShape));
    EXPECT_EQ(RUNTIME_CLASS(CShape)->m_pBaseClass, RUNTIME_CLASS(CObject));
    EXPECT_EQ(RUNTIME_CLASS(CObject)->m_pBaseClass, nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CCircle)->m_wSchema, 0xFFFFu);
}

TEST(RuntimeClass, IsKindOfFollowsTheBaseChain)
{
    CCircle circle;
    // Asking through the base type makes the most derived class answer GetRuntimeClass.
    const CObject& object = circle;
    EXPECT_EQ(object.GetRuntimeClass(), RUNTIME_CLASS(CCircle));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CCircle)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(object.IsKindOf(RUNTIME_CLASS(CSquare)));
    EXPECT_FALSE(object.IsKindOf(nullptr));
    // CCircle's schema is 0xFFFF and CSquare's is 3, which is what separates the two answers.
    EXPECT_FALSE(object.IsSerializable());
    EXPECT_TRUE(CSquare().IsSerializable());
}

TEST(RuntimeClass, CreatesByClassAndByName)
{
    std::unique_ptr<CObject> byClass(RUNTIME_CLASS(CCircle)->CreateObject());
    ASSERT_NE(byClass, nullptr);
    // The 7 shows that the constructor ran and not merely that memory was allocated.
    EXPECT_EQ(static_cast<CCircle*>(byClass.get())->radius, 7);

    EXPECT_EQ(CRuntimeClass::FromName("CSquare"), RUNTIME_CLASS(CSquare));
    std::unique_ptr<CObject> byName(CRuntimeClass::CreateObject("CSquare"));
    ASSERT_NE(byName, nullptr);
    EXPECT_TRUE(byName->IsKindOf(RUNTIME_CLASS(CSquare)));

    // The framework's own classes are found too.
    std::unique_ptr<CObject> array(CRuntimeClass::CreateObject("CDWordArray"));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->GetRuntimeClass(), RUNTIME_CLASS(CDWordArray));
}

TEST(RuntimeClass, RefusesWhatItCannotCreate)
{
    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CShape"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
}

TEST(RuntimeClass, UnregisteredWithItsModule)
{
    // What an unloaded shared library's classes go through.
    static CRuntimeClass transient = {"CTransient", 0, 1, nullptr, RUNTIME_CLASS(CObject)};
    {
        AFX_CLASSINIT registration(&transient);
        EXPECT_EQ(CRuntimeClass::FromName("CTransient"), &transient);
    }
    EXPECT_EQ(CRuntimeClass::FromName("CTransient"), nullptr);
    // Removing one record must leave the others reachable.
    EXPECT_EQ(CRuntimeClass::FromName("CSquare"), RUNTIME_CLASS(CSquare));
}
