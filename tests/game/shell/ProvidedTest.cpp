/*
 * Exercises an interface that serves as its own default: Get returns a plain Answer until a Source
 * calls Start, then that Source until it is destroyed. Construction alone registers nothing.
 */
#include "shell/Provided.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Answer : public Provided<Answer> {
  public:
    virtual ~Answer() = default;
    virtual int Value() const { return 0; }
};

class Source : public Answer {
  public:
    explicit Source(int value) : value_(value) {}
    void Start() { Provide(); }
    int Value() const override { return value_; }

  private:
    int value_;
};

TEST(Provided, TheInterfaceAnswersItselfUntilASystemProvidesItAndAfterItIsGone) {
    EXPECT_EQ(Answer::Get().Value(), 0);
    {
        Source source(7);
        EXPECT_FALSE(Answer::IsProvided());  // made, but not started
        source.Start();
        EXPECT_TRUE(Answer::IsProvided());
        EXPECT_EQ(Answer::Get().Value(), 7);
    }
    EXPECT_FALSE(Answer::IsProvided());
    EXPECT_EQ(Answer::Get().Value(), 0);
}

TEST(Provided, TheLatestProviderAnswersAndAnEarlierOneLeavingChangesNothing) {
    auto first = std::make_unique<Source>(1);
    first->Start();
    Source second(2);
    second.Start();
    EXPECT_EQ(Answer::Get().Value(), 2);
    // The earlier provider's destruction must not clear the registration, which by now belongs to
    // the second one; otherwise Get would fall back to 0.
    first.reset();
    EXPECT_EQ(Answer::Get().Value(), 2);
}

}  // namespace
