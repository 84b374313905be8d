#pragma once

#include <optional>
#include <string>
#include <string_view>

// A date and time on the device's clock, as the records keep and the server exchanges them.
// The default is the zero date, 0001/01/01 00:00:00.
class LocalDateTime {
  public:
    LocalDateTime() = default;
    LocalDateTime(int year, int month, int day, int hour, int minute, int second);

    static LocalDateTime Now();
    // "yyyy/MM/dd HH:mm:ss" or "yyyy-MM-dd HH:mm:ss" (also with 'T' before the time, and
    // with the seconds left out); nothing for any other text or an impossible date.
    static std::optional<LocalDateTime> Parse(std::string_view text);

    // "yyyy/MM/dd HH:mm:ss", 24-hour clock: the form the server takes.
    std::string ToText() const;
    bool SameDay(const LocalDateTime& other) const;

    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    int Hour() const { return hour_; }
    int Minute() const { return minute_; }
    int Second() const { return second_; }

    bool operator==(const LocalDateTime&) const = default;

  private:
    int year_ = 1;
    int month_ = 1;
    int day_ = 1;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
};
